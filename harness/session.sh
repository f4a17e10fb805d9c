#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# session.sh POINTS PROGRAM [ARG...]   (on a desktop: harness/with-desktop harness/session.sh POINTS PROGRAM)
# Uses the program as a person would: waits for the window, types a price,
# clicks every button, answers each message box with Enter, then closes the
# window from its title bar. POINTS holds what the shared cases say of the
# window (windowcases --click-points): its title and size, each control's
# centre in pixels ("NAME X Y"), and how each message box is opened.
# Fails if the window never shows or has the wrong size, the heading is not
# drawn as WYCENIX_HEADING_CHECK asks (below), a box does not come,
# or the program does not end by itself with status 0 (a leak report under
# LeakSanitizer ends it with another status). WYCENIX_SESSION_CONFIG: see
# below.
set -euo pipefail

# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=scratch-home.sh
. "$(dirname "$0")/scratch-home.sh"
script_name=session
[ $# -ge 2 ] || misuse "usage: session.sh POINTS PROGRAM [ARG...]"
points=$1
shift
program=("$@")
[ -s "$points" ] || fail "no click points in '$points'"
read -r _ width height title < <(grep '^window ' "$points")
[ -n "${title:-}" ] || fail "no window in '$points'"
work=$(mktemp -d)
pids=()
cleanup() {
  stop_processes "${pids[@]}"
  rm -rf "$work"
}
trap cleanup EXIT
tell_program() { [ ! -s "$work/program.log" ] || sed 's/^/program: /' "$work/program.log"; }
explain_with tell_program

# The program runs in a home of the session's own. WYCENIX_SESSION_CONFIG,
# a folder of settings (a theme's), becomes that home's ~/.config.
(
  scratch_home "$work/home"
  [ -z "${WYCENIX_SESSION_CONFIG:-}" ] || cp -R "$WYCENIX_SESSION_CONFIG/." "$XDG_CONFIG_HOME/"
  exec "${program[@]}"
) >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
has_windows() { [ "$(windows_named "$1")" -ge "$2" ]; }

await 20 has_windows "$title" 1 || fail "the window never showed"
window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "${width}x$height" ] || fail "window is $geometry, not ${width}x$height"
xdotool windowactivate --sync "$window"

# What the window asks of the window manager (_MOTIF_WM_HINTS: flags,
# functions, decorations): a close box and a system menu, neither minimise
# nor maximise. A set bit 1 would mean "all but those named".
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
[ -n "${decorations:-}" ] || fail "the window sets no _MOTIF_WM_HINTS"
(( !(functions & 0x1) && (functions & 0x20) && !(functions & 0x18) )) ||
  fail "window functions $functions: want close, and neither minimise nor maximise"
(( !(decorations & 0x1) && (decorations & 0x10) && !(decorations & 0x60) )) ||
  fail "window decorations $decorations: want the system menu, and neither minimise nor maximise"

# The heading as drawn on the screen, when asked for: WYCENIX_HEADING_CHECK
# is "TOOL exact|legible" (see headingcolor.cpp). It waits for the first paint.
if [ -n "${WYCENIX_HEADING_CHECK:-}" ]; then
  read -r tool mode <<<"$WYCENIX_HEADING_CHECK"
  await 20 "$tool" "$window" "$mode" || fail "the heading is not as it should be ($mode): $("$tool" "$window" "$mode" 2>&1)"
  echo "session: $("$tool" "$window" "$mode")"
fi

# Clicks the centre of the control named $1.
click() {
  local x y
  read -r x y < <(awk -v name="$1" '$1 == name { print $2, $3 }' "$points")
  [ -n "${y:-}" ] || fail "no click point for $1"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}
text1() { click Text1; }
oblicz() { click Command1; }
wykasuj() { click Command2; }

fewer_windows() { [ "$(windows_named "$1")" -lt "$2" ]; }

# Waits for a message box titled $1 (the count of such windows reaching $2)
# and answers it with Enter. Enter is sent again while the box stays open: a
# key that arrives before the box has the focus goes to the main window, where
# Enter does nothing.
answer_box() {
  await 20 has_windows "$1" "$2" || fail "no message box \"$1\""
  local box
  box=$(xdotool search --onlyvisible --name "^$1\$" | tail -n 1)
  for _ in $(seq 20); do
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
    await 1 fewer_windows "$1" "$2" && return 0
  done
  fail "message box \"$1\" did not close"
}

text1; xdotool type 100
oblicz
wykasuj
# Each message box, with the price that brings it first; one titled as the
# window is the second window of that name.
while read -r _ button price box_title <&3; do
  [ "$price" = - ] || { text1; xdotool type "$price"; }
  click "$button"
  windows=1
  [ "$box_title" = "$title" ] && windows=2
  answer_box "$box_title" "$windows"
done 3< <(grep '^box ' "$points")

kill -0 "$app" 2>/dev/null || fail "the program ended during the session"
wmctrl -i -c "$window"
await 20 gone "$app" || fail "the program did not end when its window was closed"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "session: window shown, every command used, closed cleanly"
