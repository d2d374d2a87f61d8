# Lays out the static folder: the page files, the art and texts packed in
# assets.pack, and sw.js (what the service worker keeps), versioned by a
# hash of everything it keeps.
file(GLOB page RELATIVE ${PAGE} ${PAGE}/*)
foreach(f ${page})
  if(NOT f STREQUAL "sw.js.in")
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
set(FILES "")
foreach(f ${kept})
  string(APPEND FILES "  \"./${f}\",\n")
endforeach()
configure_file(${PAGE}/sw.js.in ${OUT}/sw.js @ONLY)
