# Lays out the static folder: the page files, the art and texts packed in
# assets.pack, and sw.js (what the service worker keeps), versioned by a
# hash of everything it keeps.
file(GLOB page RELATIVE ${PAGE} ${PAGE}/*)
foreach(f ${page})
  if(NOT f STREQUAL "sw.js.in" AND NOT f STREQUAL "index.html")
    configure_file(${PAGE}/${f} ${OUT}/${f} COPYONLY)
  endif()
endforeach()
# The art and texts travel as one file, assets.pack: a first line with the
# JSON list of [path, size in bytes], then the files one after the other. One
# request instead of hundreds, and one entry for the offline copy.
file(REMOVE_RECURSE ${OUT}/assets)
file(REMOVE ${OUT}/files.json)
file(GLOB_RECURSE assets RELATIVE ${SRC} ${SRC}/assets/art/*.svg ${SRC}/assets/text/*.json)
list(SORT assets)
set(header "")
foreach(f ${assets})
  file(SIZE ${SRC}/${f} size)
  string(APPEND header "[\"${f}\",${size}],")
endforeach()
string(REGEX REPLACE ",$" "" header "${header}")
set(pack ${OUT}/assets.pack.tmp)
file(WRITE ${pack} "[${header}]\n")
foreach(f ${assets})
  file(READ ${SRC}/${f} content)
  file(APPEND ${pack} "${content}")
endforeach()
# The page checks every size against the header, so a pack that came out
# wrong is reported rather than drawn.
file(RENAME ${pack} ${OUT}/assets.pack)
# The loading view counts the bytes of the two large files against their sum.
file(SIZE ${OUT}/lockout.wasm wasm_size)
file(SIZE ${OUT}/assets.pack pack_size)
math(EXPR LOAD_BYTES "${wasm_size} + ${pack_size}")
configure_file(${PAGE}/index.html ${OUT}/index.html @ONLY)
file(GLOB kept RELATIVE ${OUT} ${OUT}/*.html ${OUT}/*.js ${OUT}/*.wasm ${OUT}/*.css ${OUT}/*.svg
     ${OUT}/*.webmanifest ${OUT}/assets.pack)
list(REMOVE_ITEM kept sw.js)
list(SORT kept)
foreach(f ${kept})
  file(MD5 ${OUT}/${f} h)
  string(APPEND all "${f}${h}")
endforeach()
string(MD5 VERSION "${all}")
string(SUBSTRING ${VERSION} 0 12 VERSION)
# Each file with the SHA-256 of its content, so that the service worker can
# take a file it already holds (from the page's own fetch or an older copy of
# the game) instead of fetching it again. The page itself is kept as "./".
set(FILES "")
foreach(f ${kept})
  file(SHA256 ${OUT}/${f} h)
  if(f STREQUAL "index.html")
    set(f "")
  endif()
  string(APPEND FILES "  [\"./${f}\", \"${h}\"],\n")
endforeach()
configure_file(${PAGE}/sw.js.in ${OUT}/sw.js @ONLY)
# Precompressed copies beside every file larger than one network packet, for
# a server that sends them to a browser that accepts them: gzip always,
# brotli when Debian's brotli command is installed.
file(GLOB old ${OUT}/*.gz ${OUT}/*.br)
if(old)
  file(REMOVE ${old})
endif()
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
foreach(f ${kept} sw.js)
  file(SIZE ${OUT}/${f} size)
  if(size GREATER 1400)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${OUT}/${f} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not compress ${OUT}/${f}")
    endif()
    if(BROTLI)
      execute_process(COMMAND ${BROTLI} -q 11 -k -f ${OUT}/${f} RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "brotli could not compress ${OUT}/${f}")
      endif()
    endif()
  endif()
endforeach()
