#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# startup.sh [BUILD_DIR] [RUNS]
# Start-up budget of the program against its floor, a bare Qt window with the
# same controls: time from exec to the first complete frame and resident
# memory once idle, over RUNS alternating starts on a private X server with a
# window manager. Prints median and interquartile range of each, and the ratio
# of the medians. Where valgrind is installed it also counts the instructions
# of one run of each, start to close, which wander far less than the times.
set -euo pipefail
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

# One warm-up start each, so that both find the libraries in the page cache.
for name in wycenix floor; do "$probe" "${program[$name]}" >/dev/null 2>&1; done
for _ in $(seq "$runs"); do
  for name in wycenix floor; do
    "$probe" "${program[$name]}" 2>/dev/null >>"$work/$name"
  done
done

# Median and quartiles of column $2 in file $1; the numbers have a point,
# which sort reads only in the C locale.
summary() {
  cut -d' ' -f"$2" "$1" | LC_ALL=C sort -g | awk '{ v[NR] = $1 } END {
    printf "%s %s %s", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
read -r t_w t_w1 t_w3 <<<"$(summary "$work/wycenix" 1)"
read -r t_f t_f1 t_f3 <<<"$(summary "$work/floor" 1)"
read -r m_w m_w1 m_w3 <<<"$(summary "$work/wycenix" 2)"
read -r m_f m_f1 m_f3 <<<"$(summary "$work/floor" 2)"

printf '%d starts each, alternating\n' "$runs"
printf '%-22s %14s %22s\n' "" "first frame (ms)" "resident idle (KiB)"
printf '%-22s %8s [%s-%s] %10s [%s-%s]\n' "wycenix" "$t_w" "$t_w1" "$t_w3" "$m_w" "$m_w1" "$m_w3"
printf '%-22s %8s [%s-%s] %10s [%s-%s]\n' "floor (bare window)" "$t_f" "$t_f1" "$t_f3" "$m_f" "$m_f1" "$m_f3"
awk -v tw="$t_w" -v tf="$t_f" -v mw="$m_w" -v mf="$m_f" \
  'BEGIN { printf "%-22s %8.3f %25.3f\n", "ratio of medians", tw / tf, mw / mf }'
echo "(median [first quartile-third quartile])"

command -v valgrind >/dev/null || exit 0
# Instructions of one whole run: start, first frame, closed from the title bar.
instructions() {
  local out="$work/callgrind.$1"
  valgrind --tool=callgrind --callgrind-out-file="$out" "${program[$1]}" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 300); do
    [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] && break
    sleep 0.1
  done
  sleep 1
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do wmctrl -i -c "$window"; done
  wait "$pid" || true
  sed -n 's/^summary: //p' "$out"
}
i_w=$(instructions wycenix)
i_f=$(instructions floor)
awk -v w="$i_w" -v f="$i_f" 'BEGIN {
  printf "instructions, one run: wycenix %.1f M, floor %.1f M, ratio %.3f\n", w / 1e6, f / 1e6, w / f }'
