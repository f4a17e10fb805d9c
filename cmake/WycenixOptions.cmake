# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Build settings shared by every target of the program and of its side builds
# (the fuzzer is configured separately, with clang).
include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(WYCENIX_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# On in the project's own builds (the presets, so CI too); off for whoever
# builds the source archive with a compiler that warns of more.
option(WYCENIX_WERROR "Stop the build at any warning" OFF)

add_library(wycenix_options INTERFACE)
target_compile_options(wycenix_options INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${WYCENIX_WERROR}>:-Werror>)
# Every double operation rounded on its own, on every machine: GCC fuses a
# multiply and an add into one instruction where the processor has it (arm64,
# armhf), which changes the last bit of a total or of a colour's contrast,
# and the program must decide alike on a Raspberry Pi and on a PC.
target_compile_options(wycenix_options INTERFACE -ffp-contract=off)
if(WIN32)
  # The same sources give the same wycenix.exe wherever they are built: no
  # build path, no link time in its header, no symbols in the shipped file.
  target_compile_options(wycenix_options INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
  target_link_options(wycenix_options INTERFACE -Wl,--no-insert-timestamp $<$<CONFIG:Release>:-s>)
endif()
if(EMSCRIPTEN)
  # WebAssembly builds catch no exception unless asked; the commands must.
  target_compile_options(wycenix_options INTERFACE -fexceptions)
  target_link_options(wycenix_options INTERFACE -fexceptions)
endif()
if(WYCENIX_SANITIZE)
  target_compile_options(wycenix_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(wycenix_options INTERFACE -fsanitize=address,undefined)
endif()
