#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# screen_reader_test.sh HEARD PROGRAM [ARG...]   (on a desktop: harness/with-desktop)
# The program as a blind user meets it: Debian's screen reader, Orca, reads
# it under Polish settings (harness/screen-reader) while the keys of HEARD
# drive it. HEARD is a table, a step a line: the keys, then what must be
# heard after them on Debian 12 and on Debian 13 ("=": the same as on 12;
# "-": nothing to wait for), tab-separated. Keys are xdotool's names, blank-separated ("shift+Tab");
# KEY*N presses it N times; "type:TEXT" types TEXT; "start" starts the
# program. What is heard is the speech since the step's keys, its lines
# joined by single blanks; the step passes once it holds the text, and
# fails after a deadline, saying what was heard. No caption's " :" may be
# heard anywhere.
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: screen_reader_test.sh HEARD PROGRAM [ARG...]" >&2; exit 2; }
table=$1
shift
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
harness=$here/../../harness
# shellcheck source=../../harness/await.sh
. "$harness/await.sh"

release=$(. /etc/os-release && echo "${VERSION_ID:-}")
case "$release" in
12) column=2 ;;
13) column=3 ;;
*) echo "screen_reader_test: no expectations for Debian '$release' in $table" >&2; exit 1 ;;
esac

work=$(mktemp -d)
app=""
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
  "$harness/screen-reader" stop "$work/reader"
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
"$harness/screen-reader" start "$work/reader"
# shellcheck disable=SC1091
. "$work/reader/environment"
spoken=$work/reader/spoken

# Says what went wrong, all that was said, and Orca's own account of the
# last keys and events (Orca 43 writes it only as it ends).
fail() {
  echo "screen_reader_test: $*" >&2
  echo "screen_reader_test: all that was said:" >&2
  sed 's/^/  /' "$spoken" >&2
  [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
  "$harness/screen-reader" stop "$work/reader"
  grep -E 'KEYBOARD EVENT|SPEECH OUTPUT|EVENT MANAGER: (Queueing|Dequeued)|locus of focus|locusOfFocus' \
    "$work/reader/orca-debug.txt" 2>/dev/null | tail -n 40 | sed 's/^/orca: /' >&2
  local log
  for log in "$work"/reader/speechd/log/*.log; do
    tail -n 15 "$log" | sed "s|^|$(basename "$log"): |" >&2
  done
  exit 1
}

heard_since() { tail -n +"$(($1 + 1))" "$spoken" | tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
has_heard() { [[ "$(heard_since "$1")" == *"$2"* ]]; }
said_since() { [ "$(wc -l <"$spoken")" -gt "$1" ]; }
window_shown() { xdotool search --onlyvisible --name '^Wycenix$' >/dev/null 2>&1; }

# Each key goes down, Orca says something (its echo at least), and only then
# does the key come up. Orca hears keys apart from the program and silences
# what is being said at each one it hears: heard late, after the button that
# the key released had opened a box, it would cut the box's text short. So
# Orca has heard each key before the next comes, and a button's key (which
# acts as it comes up) before the button acts.
press() {
  local key count mark
  for key in $1; do
    count=1
    if [[ "$key" == *'*'* ]]; then count=${key##*\*} key=${key%\*"$count"}; fi
    for _ in $(seq "$count"); do
      mark=$(wc -l <"$spoken")
      xdotool keydown "$key"
      await 15 said_since "$mark" || fail "nothing was said as $key went down"
      xdotool keyup "$key"
    done
  done
}

step=0
while IFS=$'\t' read -r keys on12 on13; do
  [[ -z "$keys" || "$keys" == \#* ]] && continue
  step=$((step + 1))
  expected=$on12
  [ "$column" -eq 3 ] && [ "$on13" != "=" ] && expected=$on13
  mark=$(wc -l <"$spoken")
  case "$keys" in
  start)
    "${program[@]}" >"$work/program.log" 2>&1 &
    app=$!
    await 20 window_shown || fail "the window never showed"
    ;;
  type:*) xdotool type -- "${keys#type:}" ;;
  *) press "$keys" ;;
  esac
  if [ "$expected" != "-" ] && ! await 15 has_heard "$mark" "$expected"; then
    fail "step $step ($keys): want to hear \"$expected\", heard \"$(heard_since "$mark")\""
  fi
done <"$table"

# The colon stays on the screen and out of the ear.
if grep -n ' :' "$spoken" >&2; then
  fail "a caption's colon was spoken"
fi
kill "$app"
wait "$app" 2>/dev/null || true
app=""
echo "screen_reader_test: $step steps heard as they should be on Debian $release"
