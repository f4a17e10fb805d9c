#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# windows_reproducible_test.sh SOURCE_DIR BUILT_EXE HOST_TOOLS
# Copies the sources to another folder, builds wycenix.exe there as `make
# windows` does, and compares the two executables byte for byte.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 3 ] || misuse "usage: windows_reproducible_test.sh SOURCE_DIR BUILT_EXE HOST_TOOLS"
source=$1 built=$2 host_tools=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/elsewhere"
git -C "$source" ls-files -z | (cd "$source" && xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$work/elsewhere"
cmake -S "$work/elsewhere" -B "$work/build" -G Ninja -Wno-dev --toolchain "$work/elsewhere/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DWYCENIX_HOST_TOOLS="$host_tools" >"$work/configure.log" 2>&1 ||
  fail_showing "$work/configure.log" "configuring the second build failed"
cmake --build "$work/build" --target wycenix >"$work/build.log" 2>&1 ||
  fail_showing "$work/build.log" "the second build failed"
cmp "$built" "$work/build/app/wycenix.exe" || fail "wycenix.exe differs between two builds of the same sources"
echo "wycenix.exe is the same, $(stat -c %s "$built") bytes, built in two folders"
