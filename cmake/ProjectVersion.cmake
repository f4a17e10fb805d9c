# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# cmake -P cmake/ProjectVersion.cmake
# Prints the project's name and version, as project() at the top of
# CMakeLists.txt gives them. tools/release refuses a version already
# published before it configures anything, and checks the configure's
# identity.sh against this once it has one.
cmake_minimum_required(VERSION 3.25)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt top)
if(NOT top MATCHES "(^|\n)project\\(([a-z0-9_-]+)[ \t\r\n]+VERSION[ \t\r\n]+([0-9]+(\\.[0-9]+)*)[ \t\r\n)]")
  message(FATAL_ERROR "CMakeLists.txt has no project(NAME VERSION X.Y...) to read the version from")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
