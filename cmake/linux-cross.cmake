# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Cross-compiling for another Linux architecture with Debian's cross
# compiler and the libraries that multiarch installs beside the machine's own
# (qt6-base-dev:ARCH). Included by one small file per architecture, which
# names it first:
#   WYCENIX_CROSS_TRIPLET  the GNU triplet: compiler prefix and multiarch folder
#   CMAKE_SYSTEM_PROCESSOR what uname -m says there
#   WYCENIX_DEBIAN_ARCH    the architecture of its Debian package
#   WYCENIX_RPM_ARCH       the architecture of its RPM package
#   WYCENIX_QEMU_NAME      QEMU's user-mode emulator for it, without "-static"
# Debian's foreign Qt CMake files point moc, rcc and uic at the machine's
# own tools (qt6-base-dev-tools), so nothing else needs saying.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${WYCENIX_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${WYCENIX_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Test programs run under QEMU's user emulation, named here because a machine
# need not hand foreign programs to it by itself (binfmt_misc); "-L /" is
# where the foreign loader and libraries that multiarch installs are found.
# Debian 12 names it qemu-ARCH-static (qemu-user-static), Debian 13
# qemu-ARCH (qemu-user). A build without tests needs none.
find_program(WYCENIX_QEMU NAMES ${WYCENIX_QEMU_NAME}-static ${WYCENIX_QEMU_NAME})
if(WYCENIX_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WYCENIX_QEMU} -L /)
endif()
