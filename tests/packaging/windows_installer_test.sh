#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# windows_installer_test.sh BUILD_DIR STATE WINE_RUN SESSION_SCRIPT CLICK_POINTS NAME VERSION VENDOR
# Makes the installer from the build tree, installs it silently in the test
# prefix, checks the program, its Start-menu shortcut and its entry among the
# installed programs (under the project's NAME, VERSION and VENDOR), uses the
# installed program for a whole session, then uninstalls silently and checks
# that no file and no registry key is left.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
script_name=installer
[ $# -eq 8 ] || misuse "usage: windows_installer_test.sh BUILD_DIR STATE WINE_RUN SESSION_SCRIPT CLICK_POINTS NAME VERSION VENDOR"
build=$1 state=$2 wine_run=$3 session=$4 points=$5 name=$6 version=$7 vendor=$8
work=$(mktemp -d)
drive_c="$state/prefix/drive_c"
folder="$drive_c/Program Files/$name"
windows_folder="C:\\Program Files\\$name"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
vendor_key="HKLM\\Software\\$vendor\\$name"
run() { "$wine_run" "$state" "$@"; }
uninstall() { [ -f "$folder/Uninstall.exe" ] && run "$windows_folder\\Uninstall.exe" /S; }
cleanup() {
  uninstall >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

shortcuts() { find "$drive_c" -path '*Start Menu*' -iname "$name*.lnk" 2>/dev/null; }

[ ! -e "$folder" ] || fail "$name is installed in the test prefix already"
cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$work" >"$work/cpack.log" 2>&1 ||
  fail_showing "$work/cpack.log" "cpack failed"
installer=$(ls "$work"/wycenix-*-win64.exe)
echo "installer: $(basename "$installer"), $(stat -c %s "$installer") bytes"

run "$installer" /S
await 60 test -f "$folder/wycenix.exe" || fail "wycenix.exe was not installed"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller"
[ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
shortcuts | grep -qF "/$name.lnk" || fail "the shortcut is not named $name: $(shortcuts)"
entry=$(run reg query "$uninstall_key" | tr -d '\r' | tr -s ' \t' ' ')
for value in "DisplayName REG_SZ $name" "DisplayVersion REG_SZ $version" "Publisher REG_SZ $vendor" \
             "DisplayIcon REG_SZ $windows_folder\\wycenix.exe"; do
  grep -qF "$value" <<<"$entry" || fail "the installed-programs entry lacks \"$value\" in:"$'\n'"$entry"
done

"$session" "$points" "$wine_run" "$state" "$windows_folder\\wycenix.exe"

# The uninstaller copies itself away and runs from there, so it is waited
# for by what it removes.
leftovers() {
  [ -e "$folder" ] && echo "the folder: $(find "$folder")"
  find "$drive_c" -path '*Start Menu*' -iname "$name*" 2>/dev/null | sed 's/^/the shortcut: /'
  for key in "$uninstall_key" "$vendor_key"; do
    run reg query "$key" >/dev/null 2>&1 && echo "the registry key $key"
  done
  true
}
nothing_left() { [ -z "$(leftovers)" ]; }
uninstall
await 60 nothing_left || fail "left behind: $(leftovers)"
echo "installer: installed, used and uninstalled; nothing left behind"
