# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Windows program: one statically linked executable, with the notices of
# what it takes in. Windows installs it at the top of its folder (see
# packaging/windows).
add_executable(wycenix winmain.cpp)
set(map ${CMAKE_CURRENT_BINARY_DIR}/wycenix.map)
target_link_options(wycenix PRIVATE -municode -Wl,-Map=${map})
target_link_libraries(wycenix PRIVATE wycenix_ui comctl32)
set_target_properties(wycenix PROPERTIES WIN32_EXECUTABLE TRUE)
wycenix_notices(wycenix.exe ${map})
