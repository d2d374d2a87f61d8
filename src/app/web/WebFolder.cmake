# Lays out the static folder: the page files, the art and texts packed in
# shell.pack and one levelN.pack per room, and sw.js (what the service worker keeps), versioned by a
# hash of everything it keeps.
file(GLOB page RELATIVE ${PAGE} ${PAGE}/*)
foreach(f ${page})
  if(NOT f STREQUAL "sw.js.in" AND NOT f STREQUAL "index.html")
    configure_file(${PAGE}/${f} ${OUT}/${f} COPYONLY)
  endif()
endforeach()
# The art and texts travel as packs: shell.pack holds what the menu and the
# shell's windows need, and each room has its own levelN.pack, which the page
# fetches when the room is opened, or ahead once the menu shows. A pack is a
# first line with the JSON list of [path, size in bytes], then the files one
# after the other: one request instead of dozens, one entry for the offline
# copy.
file(REMOVE_RECURSE ${OUT}/assets)
file(REMOVE ${OUT}/files.json)
file(GLOB old ${OUT}/*.pack)
if(old)
  file(REMOVE ${old})
endif()
file(GLOB_RECURSE assets RELATIVE ${SRC} ${SRC}/assets/art/*.svg ${SRC}/assets/text/*.json)
list(SORT assets)
set(packs shell)
set(pack_shell "")
foreach(f ${assets})
  if(f MATCHES "^assets/art/ui/" OR f STREQUAL "assets/text/shell.json")
    set(pack shell)
  elseif(f MATCHES "^assets/art/scene([0-9]+)/")
    set(pack level${CMAKE_MATCH_1})
  elseif(f MATCHES "^assets/art/items/level([0-9]+)\\.svg$")
    set(pack level${CMAKE_MATCH_1})
  elseif(f MATCHES "^assets/text/level([0-9]+)\\.json$")
    set(pack level${CMAKE_MATCH_1})
  else()
    message(FATAL_ERROR "${f}: the phone build puts it in no pack (neither the shell's nor a room's)")
  endif()
  list(FIND packs ${pack} known)
  if(known LESS 0)
    list(APPEND packs ${pack})
    set(pack_${pack} "")
  endif()
  list(APPEND pack_${pack} ${f})
endforeach()
foreach(pack ${packs})
  set(header "")
  foreach(f ${pack_${pack}})
    file(SIZE ${SRC}/${f} size)
    string(APPEND header "[\"${f}\",${size}],")
  endforeach()
  string(REGEX REPLACE ",$" "" header "${header}")
  set(out ${OUT}/${pack}.pack.tmp)
  file(WRITE ${out} "[${header}]\n")
  foreach(f ${pack_${pack}})
    file(READ ${SRC}/${f} content)
    file(APPEND ${out} "${content}")
  endforeach()
  # The page checks every size against the header, so a pack that came out
  # wrong is reported rather than drawn.
  file(RENAME ${out} ${OUT}/${pack}.pack)
endforeach()
# The home screen's pictures, drawn at build time from the one icon.svg by
# librsvg: PNGs for the launchers that take no SVG (192 and 512 pixels), a
# maskable one whose picture keeps inside the central circle of 80 % that a
# launcher may cut it to, and Apple's 180-pixel touch icon, drawn to the
# corners too since the phone rounds them itself.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "the phone build draws its icons with rsvg-convert: install librsvg2-bin "
                      "(scripts/install-deps web)")
endif()
file(READ ${PAGE}/icon.svg icon)
string(REGEX REPLACE "<[?]xml[^>]*>" "" icon "${icon}")
file(WRITE ${OUT}/icon-full-bleed.svg.tmp
  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\" width=\"512\" height=\"512\">\n"
  "<rect width=\"512\" height=\"512\" fill=\"#23262d\"/>\n"
  "<g transform=\"translate(256 256) scale(0.84) translate(-256 -256)\">${icon}</g>\n</svg>\n")
foreach(icon_out "icon-192.png|192|icon.svg" "icon-512.png|512|icon.svg"
                 "icon-maskable-512.png|512|full" "apple-touch-icon.png|180|full")
  string(REPLACE "|" ";" parts "${icon_out}")
  list(GET parts 0 name)
  list(GET parts 1 px)
  list(GET parts 2 from)
  if(from STREQUAL "full")
    set(from ${OUT}/icon-full-bleed.svg.tmp)
  else()
    set(from ${PAGE}/icon.svg)
  endif()
  execute_process(COMMAND ${RSVG_CONVERT} -w ${px} -h ${px} -f png -o ${OUT}/${name} ${from}
                  RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw ${OUT}/${name} from ${from}: ${why}")
  endif()
endforeach()
file(REMOVE ${OUT}/icon-full-bleed.svg.tmp)
# The loading view counts the bytes of what the menu waits for: the game's
# code and the shell's pack.
file(SIZE ${OUT}/lockout.wasm wasm_size)
file(SIZE ${OUT}/shell.pack pack_size)
math(EXPR LOAD_BYTES "${wasm_size} + ${pack_size}")
configure_file(${PAGE}/index.html ${OUT}/index.html @ONLY)
file(GLOB kept RELATIVE ${OUT} ${OUT}/*.html ${OUT}/*.js ${OUT}/*.wasm ${OUT}/*.css ${OUT}/*.svg
     ${OUT}/*.webmanifest ${OUT}/*.pack ${OUT}/*.png)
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
  # A PNG is compressed already.
  if(size GREATER 1400 AND NOT f MATCHES "[.]png$")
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
