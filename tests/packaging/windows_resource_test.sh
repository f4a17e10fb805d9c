#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# windows_resource_test.sh WINDRES RC MAJOR MINOR PATCH TWEAK TEXT
# Compiles the generated resource script as a Windows build would, reads the
# compiled resources back, and checks that the icon is there and that the
# version record carries the CMake project version and the version text.
set -euo pipefail
windres=$1 rc=$2 major=$3 minor=$4 patch=$5 tweak=$6 text=$7
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Debian has the MinGW binutils without the MinGW compiler, so the host
# preprocessor stands in for it; the script needs no Windows header.
"$windres" --preprocessor=cpp --preprocessor-arg=-P "$rc" -O coff -o "$work/resources.o"
"$windres" -J coff -i "$work/resources.o" -O rc -o "$work/readback.rc"

failures=0
expect() {
  if ! grep -qF -- "$1" "$work/readback.rc"; then
    echo "compiled resources lack: $1" >&2
    failures=$((failures + 1))
  fi
}
expect "RT_GROUP_ICON"
expect "FILEVERSION $major, $minor, $patch, $tweak"
expect "PRODUCTVERSION $major, $minor, $patch, $tweak"
expect "BLOCK \"041504b0\""
expect "VALUE \"FileVersion\", \"$text\""
expect "VALUE \"ProductVersion\", \"$text\""
expect "VALUE \"Translation\", 0x415, 1200"
expect "LANGUAGE 21, 1"
if [ "$failures" -ne 0 ]; then
  sed 's/^/readback: /' "$work/readback.rc" | grep -v '0x' >&2
  exit 1
fi
echo "windows resources carry version $major.$minor.$patch.$tweak (\"$text\") and the icon"
