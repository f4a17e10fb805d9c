#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The next version's installer run silently over the signed one that
# 95-signed installed, as a user upgrades under Windows (here Wine): one
# entry stands among the installed programs, at the next version, the
# program's folder holds the next version's files and nothing else, and its
# uninstaller then removes the program, its shortcut, its entry and its key.
# Needs: 95-signed 96-next-release
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"
[ -n "${WYCENIX_ON_DESKTOP:-}" ] || exec env WYCENIX_ON_DESKTOP=1 "$root/harness/with-desktop" "$0"

raised=$(next_version)
state=$work/wine
export WINEPREFIX=$state/prefix
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Wycenix"
uninstall_keys="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
vendor_key="HKLM\\Software\\$(identity "$a" WYCENIX_VENDOR)\\Wycenix"
wine_run() { "$root/harness/wine-run" "$state" "$@"; }
settled() { timeout 120 wineserver -w || fail "Wine's programs did not end within 120 s"; }
# Every installed program's entry whose name begins with Wycenix, as
# "DisplayVersion VERSION".
entries() {
  wine_run reg query "$uninstall_keys" /s | tr -d '\r' | tr -s ' \t' ' ' |
    awk '/^HKEY/ { named = 0 } /^ DisplayName REG_SZ Wycenix/ { named = 1 } named && /^ DisplayVersion / { print "DisplayVersion", $3 }'
}
# Each file of FOLDER, with its sum. The programs are signed with the commit's
# time, so the installed ones are the portable zip's byte for byte.
sums() { # FOLDER
  (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum)
}

[ -f "$folder/wycenix.exe" ] || fail "95-signed left no installed Wycenix to upgrade"
[ "$(entries)" = "DisplayVersion $version" ] || fail "before the upgrade, the installed programs show: $(entries)"
wine_run "$next/wycenix-$raised-win64.exe" /S >"$work/upgrade.log" 2>&1 || fail_showing "$work/upgrade.log" "the next installer failed"
settled
[ "$(entries)" = "DisplayVersion $raised" ] ||
  fail "after the upgrade, the installed programs show, for Wycenix: $(entries | tr '\n' ';')"

unzip -q "$next/wycenix-$raised-win64.zip" -d "$work/next-portable"
cp "$folder/Uninstall.exe" "$work/next-portable/wycenix-$raised-win64/"
diff <(sums "$work/next-portable/wycenix-$raised-win64") <(sums "$folder") >&2 ||
  fail "the upgraded folder does not hold exactly the next version's files (above: < the next version's, > installed)"

wine_run "C:\\Program Files\\Wycenix\\Uninstall.exe" /S >"$work/uninstall.log" 2>&1 ||
  fail_showing "$work/uninstall.log" "the uninstaller failed"
# It copies itself away and runs from there: what it removes says when it
# is done.
vendor_key_left() { wine_run reg query "$vendor_key" >/dev/null 2>&1; }
all_removed() { [ ! -e "$folder" ] && [ -z "$(entries)" ] && ! vendor_key_left; }
await 60 all_removed ||
  fail "the uninstaller left, after 60 s: $(find "$folder" 2>/dev/null) $(entries) $(vendor_key_left && echo "$vendor_key")"
shortcuts=$(find "$drive_c" -path '*Start Menu*' -iname 'Wycenix*' 2>/dev/null)
[ -z "$shortcuts" ] || fail "the uninstaller left the shortcuts $shortcuts"
settled
