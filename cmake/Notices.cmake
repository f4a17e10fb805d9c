# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# cmake -DLINKED=FILE -DOUT=DIR -DPROGRAM=NAME -DPROJECT_LICENSE=FILE [-DRUNTIME=NAME] -P Notices.cmake
#
# The licence notices that travel with a statically linked program, from
# what the linker really took in: LINKED is its map (GNU ld -Map) or its
# trace (wasm-ld --trace). Writes into OUT:
#   LICENSE.txt          the program's own licence
#   licenses/NAME.txt    each library's licence, copied from its Debian package
#   licenses/README.txt  which libraries are inside, and under which licence
#   ../linked.components one line a library: name, SPDX expression, Debian
#                        package (for the bill of materials; not shipped)
# RUNTIME names code that is in the program whatever the linker says (the
# JavaScript runtime of a web page). A system archive that no rule below
# knows stops the build, so that nothing is shipped without its notice.
cmake_minimum_required(VERSION 3.25)
foreach(var LINKED OUT PROGRAM PROJECT_LICENSE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Notices.cmake: ${var} is not set")
  endif()
endforeach()

# name | path pattern | licence text | its name beside the program | SPDX
# expression. The first match wins.
set(mingw_text "/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64.txt")
set(gcc_text "/usr/share/doc/gcc-mingw-w64-base/copyright|gcc.txt")
set(emscripten_text "/usr/share/doc/emscripten/copyright|emscripten.txt")
set(rules
  "MinGW-w64 winpthreads|/x86_64-w64-mingw32/lib/lib(win)?pthread[.]a$|${mingw_text}|MIT AND BSD-3-Clause"
  "MinGW-w64 runtime|/x86_64-w64-mingw32/lib/[^/]+[.][ao]$|${mingw_text}|ZPL-2.1"
  "libstdc++|/usr/lib/gcc/x86_64-w64-mingw32/[^/]+/libstdc[+][+][.]a$|${gcc_text}|GPL-3.0-or-later WITH GCC-exception-3.1"
  "libgcc|/usr/lib/gcc/x86_64-w64-mingw32/[^/]+/[^/]+[.][ao]$|${gcc_text}|GPL-3.0-or-later WITH GCC-exception-3.1"
  "musl|/wasm32-emscripten/libc[.]a$|/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT|musl.txt|MIT"
  "libc++abi|/wasm32-emscripten/libc[+][+]abi[^/]*[.]a$|${emscripten_text}|Apache-2.0 WITH LLVM-exception"
  "libc++|/wasm32-emscripten/libc[+][+][^/]*[.]a$|${emscripten_text}|Apache-2.0 WITH LLVM-exception"
  "compiler-rt|/wasm32-emscripten/libcompiler_rt[^/]*[.]a$|${emscripten_text}|Apache-2.0 WITH LLVM-exception"
  "dlmalloc|/wasm32-emscripten/libdlmalloc[^/]*[.]a$|${emscripten_text}|CC0-1.0"
  "Emscripten|/wasm32-emscripten/[^/]+[.][ao]$|${emscripten_text}|MIT OR NCSA")

# Every system input the linker used: archive members and start-up objects.
file(STRINGS ${LINKED} lines REGEX "/usr/")
set(inputs)
foreach(line IN LISTS lines)
  set(input "")
  if(line MATCHES "(/usr/[^ ()]+[.]a)[(]")
    set(input ${CMAKE_MATCH_1})
  elseif(line MATCHES "(/usr/[^ ()]+[.]o)( |$)")
    set(input ${CMAKE_MATCH_1})
  endif()
  if(input)
    cmake_path(NORMAL_PATH input) # the driver names some as lib/gcc/.../../../lib
    list(APPEND inputs ${input})
  endif()
endforeach()
list(REMOVE_DUPLICATES inputs)
list(SORT inputs)
if(NOT inputs)
  message(FATAL_ERROR "Notices.cmake: ${LINKED} names no system library; is it a linker map or trace?")
endif()

set(found) # rule names, in the order of the rules
foreach(input IN LISTS inputs)
  set(matched "")
  foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" fields "${rule}")
    list(GET fields 0 name)
    list(GET fields 1 pattern)
    if(input MATCHES "${pattern}")
      set(matched ${name})
      list(APPEND paths_${name} ${input})
      break()
    endif()
  endforeach()
  if(NOT matched)
    message(FATAL_ERROR "Notices.cmake: no licence is known for ${input}, linked into ${PROGRAM}")
  endif()
  list(APPEND found "${matched}")
endforeach()
if(DEFINED RUNTIME)
  list(APPEND found "${RUNTIME}")
  set(paths_${RUNTIME} /usr/share/emscripten/src/preamble.js)
endif()
list(REMOVE_DUPLICATES found)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/licenses)
configure_file(${PROJECT_LICENSE} ${OUT}/LICENSE.txt COPYONLY)
set(readme "${PROGRAM} contains, besides its own code (LICENSE.txt), code from these libraries,\n")
string(APPEND readme "linked into it when it was built. The licence of each is in the file named.\n\n")
set(components "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" fields "${rule}")
  list(GET fields 0 name)
  list(GET fields 2 text)
  list(GET fields 3 file_name)
  list(GET fields 4 spdx)
  if(NOT name IN_LIST found)
    continue()
  endif()
  configure_file(${text} ${OUT}/licenses/${file_name} COPYONLY)
  string(APPEND readme "${name}\n  licence: ${spdx}\n  text: licenses/${file_name}\n")
  # The Debian package that holds the first archive taken from it.
  list(GET paths_${name} 0 path)
  execute_process(COMMAND dpkg-query -S ${path} OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)(:[a-z0-9]+)?: ")
    message(FATAL_ERROR "Notices.cmake: no Debian package holds ${path}")
  endif()
  set(package ${CMAKE_MATCH_1})
  string(APPEND readme "  from: ${package} (Debian)\n\n")
  string(APPEND components "${name}\t${spdx}\t${package}\n")
endforeach()
file(WRITE ${OUT}/licenses/README.txt "${readme}")
get_filename_component(parent ${OUT} DIRECTORY)
file(WRITE ${parent}/linked.components "${components}")
