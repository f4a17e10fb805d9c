#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# windows_resource_test.sh WINDRES INPUT MAJOR MINOR PATCH TWEAK TEXT
# INPUT is the generated resource script, compiled here as a Windows build
# would, or a built wycenix.exe. Its resources are read back and must hold the
# icon, the manifest (Common Controls 6, per-monitor DPI awareness, Windows
# 10/11) and the version record with the CMake project version and text.
# For an executable, its imports are listed too: Windows' own DLLs only, and
# none that only a screen reader needs.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 7 ] || misuse "usage: windows_resource_test.sh WINDRES INPUT MAJOR MINOR PATCH TWEAK TEXT"
windres=$1 input=$2 major=$3 minor=$4 patch=$5 tweak=$6 text=$7
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "$input" in
*.rc)
  # Without the MinGW compiler the host preprocessor stands in for it; the
  # script needs no Windows header.
  "$windres" --preprocessor=cpp --preprocessor-arg=-P "$input" -O coff -o "$work/resources.o"
  "$windres" -J coff -i "$work/resources.o" -O rc -o "$work/readback.rc"
  ;;
*.exe)
  "$windres" -i "$input" -O rc -o "$work/readback.rc"
  ;;
esac


holds() { # TEXT: a line of the resources read back
  grep -qF -- "$1" "$work/readback.rc" || fail "the resources lack $1: $(grep -v '0x' "$work/readback.rc")"
}
for text in "RT_GROUP_ICON" "RT_MANIFEST" \
  "name=\"\"Microsoft.Windows.Common-Controls\"\" version=\"\"6.0.0.0\"\"" \
  ">PerMonitorV2</dpiAwareness>" "<supportedOS Id=\"\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"\"/>" \
  "FILEVERSION $major, $minor, $patch, $tweak" "PRODUCTVERSION $major, $minor, $patch, $tweak" \
  "BLOCK \"041504b0\"" "VALUE \"FileVersion\", \"$text\"" "VALUE \"ProductVersion\", \"$text\"" \
  "VALUE \"Translation\", 0x415, 1200" "LANGUAGE 21, 1"; do
  test_case "the resources hold $text" holds "$text"
done

imports() { # the DLLs the executable imports, in lower case
  local objdump=${windres%windres}objdump listed
  listed=$("$objdump" -p "$input") || return 1
  sed -n 's/^\s*DLL Name: //p' <<<"$listed" | tr '[:upper:]' '[:lower:]' | sort
}
windows_own_imports() {
  local imported dll
  imported=$(imports) || fail "objdump cannot read $input"
  [ -n "$imported" ] || fail "objdump lists no import of $input"
  for dll in $imported; do
    case "$dll" in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | msvcrt.dll | advapi32.dll | ole32.dll | oleaut32.dll | oleacc.dll) ;;
    *) fail "it imports a DLL that is not Windows' own: $dll (of $(echo $imported))" ;;
    esac
  done
}
# Every start would pay for loading them; the program loads them from the
# system's folder when a screen reader first asks.
no_screen_reader_imports() {
  local imported dll
  imported=$(imports) || fail "objdump cannot read $input"
  for dll in ole32.dll oleaut32.dll oleacc.dll uiautomationcore.dll; do
    ! grep -qxF "$dll" <<<"$imported" || fail "it imports $dll, loaded on every start"
  done
}
if [[ "$input" == *.exe ]]; then
  test_case "the program imports Windows' own DLLs alone" windows_own_imports
  test_case "the program imports no DLL that only a screen reader needs" no_screen_reader_imports
fi

test_done
