#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# startup-windows.sh PROBE WINDOWS_BUILD [PAIRS]
# Start-up of the Windows program, WINDOWS_BUILD/app/wycenix.exe, against its
# floor, WINDOWS_BUILD/bench/startup_floor.exe: the same window with no logic
# (startup_floor_win32.cpp). Both run under Wine in one prefix of the
# benchmark's own, made and warmed first, with its wineserver and desktop
# kept up between starts as the Windows tests keep them, on a private X
# server, under Polish settings. PROBE (startup_probe, a build of this
# machine) times each start from exec to the first complete frame and reads
# its resident memory once idle. PAIRS pairs of starts (31 unless said),
# the order within a pair alternating (paired.sh).
set -euo pipefail
# shellcheck source=../harness/lib.sh
. "$(dirname "$0")/../harness/lib.sh"
[ $# -ge 2 ] || misuse "usage: startup-windows.sh PROBE WINDOWS_BUILD [PAIRS]"
here=$(cd "$(dirname "$0")" && pwd)
harness=$here/../harness
probe=$(realpath "$1")
build=$(realpath "$2")
pairs=${3:-31}
declare -A program=([wycenix]="$build/app/wycenix.exe" [floor]="$build/bench/startup_floor.exe")
for file in "$probe" "${program[@]}" "$build/bench/startup_desktop_holder.exe"; do
  [ -f "$file" ] || fail "$file is not built"
done

# Wine keeps one locale per prefix and rewrites it for a start under
# another: every start here runs under the one the program's users have.
export LC_ALL=pl_PL.UTF-8
state="$build/startup-wine"
work=$(mktemp -d)
trap '"$harness/wine-fixture" cleanup "$state"; rm -rf "$work"' EXIT
"$harness/wine-fixture" setup "$state" "$build/bench/startup_desktop_holder.exe" >/dev/null

# shellcheck source=../harness/wine-env.sh
. "$harness/wine-env.sh"
wine_env "$state"
# Wine says nothing while it is timed.
export WINEDEBUG=-all
# One start: "MILLISECONDS KIB". Without address randomisation, as
# harness/wine-run says why.
start() { # NAME
  "$probe" setarch -R wine "${program[$1]}" 2>>"$work/probe.log" ||
    { say "$1 did not start: $(tail -n 5 "$work/probe.log")"; return 1; }
}
# A start of each first, so that both find their files in the page cache and
# the prefix has seen both.
start wycenix >/dev/null
start floor >/dev/null
# shellcheck source=paired.sh
. "$here/paired.sh"
run_pairs "$pairs" start >"$work/pairs"

echo "Windows program under $(wine --version), LC_ALL=$LC_ALL, paired and alternated"
summarise_pairs "floor (same window)" "$work/pairs"
