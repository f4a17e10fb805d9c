# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Linux program, installed where the system's programs are.
add_executable(wycenix main.cpp)
target_link_libraries(wycenix PRIVATE wycenix_ui)
set_target_properties(wycenix PROPERTIES WIN32_EXECUTABLE TRUE)
include(GNUInstallDirs)
install(TARGETS wycenix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
