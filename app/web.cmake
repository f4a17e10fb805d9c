# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The page's module and the site around it; nothing is installed or packaged.
add_executable(wycenix webmain.cpp)
target_link_libraries(wycenix PRIVATE wycenix_ui)
# Emscripten names the module after the program, and the module fetches the
# WebAssembly beside it by that name; the site keeps both names.
set(site_module wycenix.js)
set(site_wasm wycenix.wasm)
# A page's module: no file system, no code made at run time (the page's
# security policy forbids it), memory for JavaScript's strings. The
# runtime keeps its licence header; the linker lists what it takes in.
set(trace ${CMAKE_CURRENT_BINARY_DIR}/wycenix.linked)
# The page's JavaScript hands strings back through this library function;
# named in a file, where no shell reads its "$".
set(library_functions ${CMAKE_CURRENT_BINARY_DIR}/library-functions.json)
file(WRITE ${library_functions} "[\"$stringToNewUTF8\"]\n")
target_link_options(wycenix PRIVATE -sENVIRONMENT=web -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEMIT_EMSCRIPTEN_LICENSE=1 -Wl,--trace
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions})
# After the toolchain's own launcher, which this one replaces for the target.
set_target_properties(wycenix PROPERTIES
  CXX_LINKER_LAUNCHER "${CMAKE_CXX_LINKER_LAUNCHER};${PROJECT_SOURCE_DIR}/cmake/output-to;${trace}")
wycenix_notices(${site_wasm} ${trace} -DRUNTIME=Emscripten)
include(site.cmake)
