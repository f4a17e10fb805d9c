# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# 64-bit ARM Linux (arm64): a Raspberry Pi 3, 4 or 5 on a 64-bit system,
# arm64 laptops and servers.
set(WYCENIX_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(WYCENIX_DEBIAN_ARCH arm64)
set(WYCENIX_RPM_ARCH aarch64)
set(WYCENIX_QEMU_NAME qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
