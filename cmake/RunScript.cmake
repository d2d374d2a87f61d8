# Plays SCRIPT with lockout-play and compares its trace with EXPECTED.
# cmake -DPLAY=... -DSCRIPT=... -DEXPECTED=... [-DARGS="--lang;zh"] [-DSTATUS=1] -P RunScript.cmake
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
execute_process(COMMAND ${PLAY} ${ARGS} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL STATUS)
  message(FATAL_ERROR "${SCRIPT}: lockout-play exited with ${rc}, expected ${STATUS}\n${err}")
endif()
file(READ ${EXPECTED} want)
if(NOT out STREQUAL want)
  string(RANDOM LENGTH 8 tag)
  set(got ${CMAKE_CURRENT_BINARY_DIR}/trace-${tag}.txt)
  file(WRITE ${got} "${out}")
  execute_process(COMMAND diff -u ${EXPECTED} ${got} OUTPUT_VARIABLE d)
  message(FATAL_ERROR "${SCRIPT}: the trace differs from ${EXPECTED}\n${d}\n${err}")
endif()
