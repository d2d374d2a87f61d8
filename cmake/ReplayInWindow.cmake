# Replays SCRIPT in the desktop window under xvfb-run and compares the window's
# picture with lockout-play's still of the same state.
# With -DLINES=N only the first N lines are played, to compare a state halfway,
# and -DTHEN="cmd|cmd" plays a few more commands after them.
# cmake -DLOCKOUT=... -DPLAY=... -DDIFF=... -DXVFB_RUN=... -DSCRIPT=... -DOUT=DIR [-DLINES=N]
#       [-DTHEN=...] -P ReplayInWindow.cmake
get_filename_component(stem ${SCRIPT} NAME_WE)
if(DEFINED LINES)
  file(STRINGS ${SCRIPT} lines)
  list(SUBLIST lines 0 ${LINES} lines)
  list(JOIN lines "\n" text)
  set(stem ${stem}-${LINES})
  if(DEFINED THEN)
    string(REPLACE "|" "\n" more "${THEN}")
    string(APPEND text "\n${more}")
    set(stem ${stem}-then)
  endif()
  set(SCRIPT ${OUT}/${stem}.play)
  file(WRITE ${SCRIPT} "${text}\n")
endif()
set(window ${OUT}/${stem}-window.png)
set(still ${OUT}/${stem}-still.png)
file(REMOVE ${window} ${still})
# In a build with the sanitizers: SDL loads and unloads the X and GL libraries,
# whose lasting allocations LeakSanitizer can then no longer name, so leaks
# are left to the unit tests here; every other fault still stops the run.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
                        ${LOCKOUT} --mute --size 960x640 --replay ${SCRIPT} --screenshot ${window}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lockout --replay exited with ${rc}\n${err}")
endif()
execute_process(COMMAND ${PLAY} ${SCRIPT} --png ${still} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lockout-play exited with ${rc}\n${err}")
endif()
# -DLIMITS="MEAN SHARE" holds the pictures closer than the default, for a
# small thing on show (a tap's ripple) that the default would let pass.
separate_arguments(limits UNIX_COMMAND "${LIMITS}")
execute_process(COMMAND ${DIFF} ${window} ${still} ${limits} OUTPUT_VARIABLE diff RESULT_VARIABLE rc)
message(STATUS "${diff}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window (${window}) does not show what the still (${still}) shows: ${diff}")
endif()
