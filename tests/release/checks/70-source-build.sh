#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The program builds and installs from the source archive alone, as a
# packager builds it: no option, no test code, warnings not fatal.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

mkdir "$work/unpacked"
tar -xzf "$dist/wycenix-$version.tar.gz" -C "$work/unpacked"
src=$work/unpacked/wycenix-$version
[ ! -e "$src/.git" ] || fail "the source archive holds .git"
# As a packager does, with no option: the program and what is installed with
# it, and a summary of the parts left out.
cmake -S "$src" -B "$work/unpacked-build" -G Ninja >"$work/unpacked.log" 2>&1 &&
  cmake --build "$work/unpacked-build" >>"$work/unpacked.log" 2>&1 &&
  DESTDIR=$work/unpacked-install cmake --install "$work/unpacked-build" >>"$work/unpacked.log" 2>&1 ||
  fail_showing "$work/unpacked.log" "the unpacked source archive does not build and install" 30
[ -x "$work/unpacked-install/usr/local/bin/wycenix" ] || fail "no program installed from the source archive"
grep -q "^ \* Tests, every suite" "$work/unpacked.log" || fail_showing "$work/unpacked.log" "the configure does not say the tests are left out"
# A packager's compiler may warn of more than ours: warnings do not stop the build.
if grep -q -- "-Werror" "$work/unpacked-build/build.ninja"; then fail "a plain build of the source archive stops at warnings"; fi
# Nor does it compile any of the tests or their harness.
test_code=$(ninja -C "$work/unpacked-build" -t deps | grep -E "^ +$src/(tests|harness)/" | sort -u || true)
[ -z "$test_code" ] || fail "a plain build of the source archive compiles test code: $test_code"
