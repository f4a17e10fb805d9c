# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Compiling for the browser (WebAssembly) with Debian's emscripten, as
# `emcmake cmake` would, plus what this machine needs besides.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Debian's em++ finds its JavaScript helpers (acorn) in /usr/share/nodejs,
# where a Node.js not built by Debian does not look.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Test programs run under Node. Its fetch() would take the .wasm beside them
# for a URL and fail; without it the module reads the file.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
