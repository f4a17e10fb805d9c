# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# cmake [-DPRESET=NAME] -P cmake/PresetDir.cmake
# Prints the build folder of the configure preset NAME, relative to the
# sources, as CMakePresets.json says it; without NAME (or with an empty one),
# every preset's. The
# Makefile asks here, so that the folders are named in the presets alone.
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(READ ${source_dir}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
set(found)
foreach(index RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${index} name)
  string(JSON dir ERROR_VARIABLE no_dir GET "${presets}" configurePresets ${index} binaryDir)
  if(no_dir OR (PRESET AND NOT name STREQUAL PRESET))
    continue()
  endif()
  string(REPLACE "\${sourceDir}/" "" dir "${dir}")
  list(APPEND found ${dir})
endforeach()
if(NOT found)
  message(FATAL_ERROR "CMakePresets.json has no build folder for preset ${PRESET}")
endif()
list(JOIN found " " found)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${found}")
