#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# startup.sh [BUILD_DIR] [RUNS]
# Start-up budget of the program against its floor, a bare Qt window with the
# same controls, under the C locale and under Polish settings (C.UTF-8,
# pl_PL.UTF-8): time from exec to the first complete frame and resident
# memory once idle, over RUNS pairs of starts on a private X server with a
# window manager, the order within a pair alternating (paired.sh). Where
# valgrind is installed it also counts the instructions of one run of each up
# to the first frame (the end of Qt's first flush of a window to the screen),
# which wander far less than the times: what a user waits for, and where a
# language's cost would show.
set -euo pipefail
# shellcheck source=../harness/lib.sh
. "$(dirname "$0")/../harness/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-30}

if [ -z "${DISPLAY:-}" ] || [ -z "${WYCENIX_STARTUP_ON_DESKTOP:-}" ]; then
  WYCENIX_STARTUP_ON_DESKTOP=1 exec "$here/../harness/with-desktop" "$0" "$build" "$runs"
fi

probe="$build/bench/startup_probe"
declare -A program=([wycenix]="$build/app/wycenix" [floor]="$build/bench/startup_floor")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both programs run in a home of the benchmark's own.
# shellcheck source=../harness/scratch-home.sh
. "$here/../harness/scratch-home.sh"
scratch_home "$work/home"

locales=(C.UTF-8 pl_PL.UTF-8)

# shellcheck source=paired.sh
. "$here/paired.sh"
start() { LC_ALL=$locale "$probe" "${program[$1]}" 2>/dev/null; }
for locale in "${locales[@]}"; do
  # One warm-up start each, so that both find the libraries in the page cache.
  start wycenix >/dev/null
  start floor >/dev/null
  run_pairs "$runs" start >"$work/pairs.$locale"
  echo "LC_ALL=$locale: paired and alternated"
  summarise_pairs "floor (bare window)" "$work/pairs.$locale"
  echo
done

command -v valgrind >/dev/null || { say "no valgrind here: the instructions are not counted"; exit 0; }
# Instructions from exec to the end of the first flush of a window: callgrind
# writes a part of its count each time Qt's QBackingStore::flush returns, and
# the first part is the first frame. The run is then closed from its title
# bar.
instructions() { # PROGRAM LOCALE
  local out="$work/callgrind.$1.$2"
  LC_ALL=$2 valgrind --tool=callgrind --dump-after='QBackingStore::flush*' --callgrind-out-file="$out" \
    "${program[$1]}" >/dev/null 2>&1 &
  local pid=$!
  drawn() { [ -s "$out.1" ] && [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ]; }
  await 30 drawn || true
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do wmctrl -i -c "$window"; done
  wait "$pid" || true
  [ -s "$out.1" ] || fail "$1 under $2 drew no frame that callgrind saw"
  sed -n 's/^summary: //p' "$out.1"
}
declare -A counted
for locale in "${locales[@]}"; do
  for name in wycenix floor; do counted[$name.$locale]=$(instructions "$name" "$locale"); done
done
echo "instructions up to the first frame (M)"
printf '%-14s %10s %10s %8s\n' "" wycenix floor ratio
for locale in "${locales[@]}"; do
  awk -v l="$locale" -v w="${counted[wycenix.$locale]}" -v f="${counted[floor.$locale]}" \
    'BEGIN { printf "%-14s %10.2f %10.2f %8.4f\n", l, w / 1e6, f / 1e6, w / f }'
done
awk -v wc="${counted[wycenix.C.UTF-8]}" -v wp="${counted[wycenix.pl_PL.UTF-8]}" \
  -v fc="${counted[floor.C.UTF-8]}" -v fp="${counted[floor.pl_PL.UTF-8]}" 'BEGIN {
    printf "Polish against C: wycenix %+.2f %%, the floor %+.2f %%; the program'"'"'s own part (wycenix - floor) %+.3f M\n",
      100 * (wp / wc - 1), 100 * (fp / fc - 1), ((wp - fp) - (wc - fc)) / 1e6 }'
