# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# 32-bit ARM Linux with hardware floating point (armhf, ARMv7): a Raspberry
# Pi 2, 3 or Zero 2 W on a 32-bit system.
set(WYCENIX_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(WYCENIX_DEBIAN_ARCH armhf)
set(WYCENIX_RPM_ARCH armv7hl)
set(WYCENIX_QEMU_NAME qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
