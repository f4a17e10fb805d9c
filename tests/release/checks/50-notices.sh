#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Beside each program, the project's licence and each linked library's,
# copied from Debian's own files, and the names of what was linked in.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

unzip -q "$dist/wycenix-$version-win64.zip" -d "$work/portable"
[ "$(ls "$work/portable")" = "wycenix-$version-win64" ] || fail "the Windows zip does not unpack into one folder"
unzip -q "$dist/wycenix-$version-web.zip" -d "$work/site"
[ "$(ls "$work/site")" = "wycenix-$version-web" ] || fail "the site zip does not unpack into one folder"
portable=$work/portable/wycenix-$version-win64
site=$work/site/wycenix-$version-web
check_windows_notices "$portable"
for component in "MinGW-w64 runtime" "MinGW-w64 winpthreads" "libstdc++" "libgcc"; do
  grep -qx "$component" "$portable/licenses/README.txt" || fail "the exe's notices do not name $component"
done
check_notices "$site" musl.txt=/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT \
  emscripten.txt=/usr/share/doc/emscripten/copyright
for component in musl "libc++" "libc++abi" Emscripten; do
  grep -qx "$component" "$site/licenses/README.txt" || fail "the site's notices do not name $component"
done
tag=SPDX-License- # written in two, so that no licence checker takes it for this file's
tag+=Identifier
[[ "$(head -n 5 "$site/wycenix.js")" == *"$tag: MIT"* ]] ||
  fail "wycenix.js lost emscripten's licence header"
