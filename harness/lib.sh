# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# The one shell library of the tests, the release checks and stages, the
# tools and the harness: how a script speaks, fails and skips; its cases and
# steps reported as TAP, with a plan; what it needs to run here; waiting on
# a condition with a deadline; the processes it starts, recorded and ended
# by their ids. Sourced, never run. Its variables' names start with
# script_, tap_ or failure_, apart from what a script's environment holds.

# What every message starts with; a script whose file name is not what a
# person knows it by sets it after sourcing this.
script_name=$(basename "$0" .sh)

say() { echo "$script_name: $*" >&2; }

# Commands a failure runs after saying why, each printing what explains it
# (the logs of what the script started); explain_with adds one.
failure_explainers=()
explain_with() { failure_explainers+=("$@"); }

# Says why, explains, and ends the script (or the case) as failed.
fail() { # REASON
  say "$*"
  local explainer
  for explainer in "${failure_explainers[@]}"; do "$explainer" >&2 || true; done
  exit 1
}

# Shows LOG (its last LINES lines, where said), then fails with REASON.
fail_showing() { # LOG REASON [LINES]
  [ ! -s "$1" ] || tail -n "${3:-+1}" "$1" >&2
  fail "$2"
}

# The script was called wrongly, or without what its caller must give it.
misuse() { # REASON
  say "$*"
  exit 2
}

# Under CI (CI=true) everything must run: there a skip is a failure. The
# one place that rule is written.
script_skips_pass() { [ -z "${CI:-}" ]; }

# Ends the script, or the case, as not run here: status 77, which ctest and
# run-steps report as a skip, its reason the last line said.
skip() { # REASON
  script_skips_pass || fail "cannot run here, and under CI everything must run: $*"
  say "skipped: $*"
  exit 77
}
# The reason a skip gave, from all it said.
skip_reason() { # SAID
  local last
  last=$(grep -v '^[[:space:]]*$' <<<"$1" | tail -n 1)
  echo "${last#*: skipped: }"
}

# Prerequisites: each it lacks here is a skip, with its reason.
require_root() { # WHAT
  [ "$(id -u)" -eq 0 ] || skip "$1 needs root"
}
require_display() {
  [ -n "${DISPLAY:-}" ] || skip "no DISPLAY: run it on a desktop (harness/with-desktop)"
}
require_commands() { # COMMAND...
  local command
  for command in "$@"; do
    command -v "$command" >/dev/null || skip "$command is not installed (the test's packages install it)"
  done
}
# Runs the script again from its start in a mount namespace of its own,
# with private propagation (inside a user namespace where not root), so that
# what it mounts goes with it; or skips, where a chroot or a container
# allows none. Called as: in_mount_namespace "$@"; inside, it returns.
in_mount_namespace() { # SCRIPT_ARG...
  if [ -n "${SCRIPT_IN_NAMESPACE:-}" ]; then
    unset SCRIPT_IN_NAMESPACE
    return 0
  fi
  local namespace=(unshare --mount --propagation private)
  [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount --propagation private)
  "${namespace[@]}" true 2>/dev/null || skip "no mount namespace to be had here"
  SCRIPT_IN_NAMESPACE=1 exec "${namespace[@]}" "$0" "$@"
}

# TAP: a line a case or step, numbered, then the plan and a summary.
# A caller whose points may never skip (the release's stages) sets
# tap_skips_fail.
tap_count=0 tap_passed=0 tap_failed=0 tap_skipped=0 tap_not_run=0 tap_todo=0 tap_planned="" tap_skips_fail=""

# The plan first, where the number is known beforehand.
tap_plan() { # COUNT
  tap_planned=$1
  echo "1..$1"
}

# One case or step: pass, fail, skip (with its reason), not-run (with what
# it lacked, a failure too: a check that did not run is no pass), or todo:
# checked, and known to fall short for the reason given (TAP's TODO), which
# neither passes nor fails.
tap_point() { # OUTCOME NAME [DETAIL]
  tap_count=$((tap_count + 1))
  case $1 in
  pass) tap_passed=$((tap_passed + 1)); echo "ok $tap_count - $2" ;;
  skip) tap_skipped=$((tap_skipped + 1)); echo "ok $tap_count - $2 # SKIP $3" ;;
  fail) tap_failed=$((tap_failed + 1)); echo "not ok $tap_count - $2" ;;
  not-run) tap_not_run=$((tap_not_run + 1)); echo "not ok $tap_count - $2, not run: $3" ;;
  todo) tap_todo=$((tap_todo + 1)); echo "not ok $tap_count - $2 # TODO $3" ;;
  esac
}

# The plan, if it did not come first, and "LABEL: N passed, ..."; succeeds
# when every point passed, or skipped where a skip may.
tap_done() { # LABEL
  [ -n "$tap_planned" ] || echo "1..$tap_count"
  local summary="$1: $tap_passed passed, $tap_failed failed, $tap_skipped skipped"
  [ "$tap_not_run" -eq 0 ] || summary+=", $tap_not_run not run"
  [ "$tap_todo" -eq 0 ] || summary+=", $tap_todo known to fall short"
  local skips_pass=yes
  script_skips_pass && [ -z "$tap_skips_fail" ] || skips_pass=""
  [ -n "$skips_pass" ] || [ "$tap_skipped" -eq 0 ] || summary+=" (a skip fails here)"
  echo "$summary"
  [ "$tap_failed" -eq 0 ] && [ "$tap_not_run" -eq 0 ] && { [ -n "$skips_pass" ] || [ "$tap_skipped" -eq 0 ]; }
}

# Runs COMMAND in a subshell of its own as one case of a test: it passes
# unless it fails, and skip skips it. What a failing case said follows its
# line. Its own variables are named apart: the case sees the test's.
test_case() { # NAME COMMAND [ARG...]
  local case_name=$1 case_status=0 case_said
  shift
  case_said=$( ("$@") 2>&1) || case_status=$?
  case $case_status in
  0) tap_point pass "$case_name" ;;
  77) tap_point skip "$case_name" "$(skip_reason "$case_said")" ;;
  *)
    tap_point fail "$case_name"
    [ -z "$case_said" ] || sed 's/^/#   /' <<<"$case_said"
    ;;
  esac
}
# Ends a test of cases with its plan, its summary and its status.
test_done() {
  tap_done "$script_name" || exit 1
  exit 0
}

# Waits up to SECONDS for COMMAND to succeed, trying it every tenth of a
# second (every AWAIT_INTERVAL seconds where that is set, for a costly
# COMMAND); fails once the deadline has passed. Never a fixed sleep.
await() { # SECONDS COMMAND [ARG...]
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep "${AWAIT_INTERVAL:-0.1}"
  done
}

# The process PID has ended (or was never there).
gone() { ! kill -0 "$1" 2>/dev/null; }

# Ends each PID in turn: asks it to end, gives it 5 s to do so, then kills
# it.
stop_processes() { # PID...
  local pid
  for pid in "$@"; do
    kill "$pid" 2>/dev/null || continue
    await 5 gone "$pid" || kill -9 "$pid" 2>/dev/null || true
  done
}

# Starts COMMAND in the background in a session of its own, away from the
# caller's terminal and pipes (so that a test which leaves it for later
# tests can end), its output in DIR/NAME.log, and records "NAME PID" in
# DIR/pids, for a later run of the script to end it.
start_recorded() { # DIR NAME COMMAND [ARG...]
  local dir=$1 name=$2
  shift 2
  setsid "$@" </dev/null >"$dir/$name.log" 2>&1 &
  echo "$name $!" >>"$dir/pids"
}

# Ends what DIR/pids records, the last started first, then what each left
# in its process group (a child it started, as a session bus starts the
# AT-SPI bus), and forgets them.
stop_recorded() { # DIR
  [ -f "$1/pids" ] || return 0
  local pids pid
  pids=$(tac "$1/pids" | cut -d ' ' -f 2)
  # shellcheck disable=SC2086 # a pid a word
  stop_processes $pids
  for pid in $pids; do kill -- "-$pid" 2>/dev/null || true; done
  rm -f "$1/pids"
}

# For a failure's account: whether PID, called NAME, still runs, or how it
# ended (known of a child of this shell's only).
tell_process() { # NAME PID
  local status=0
  if ! gone "$2"; then
    echo "$script_name: $1 (pid $2) is running"
  else
    wait "$2" 2>/dev/null || status=$?
    echo "$script_name: $1 (pid $2) has ended with status $status"
  fi
}

# For a failure's account: whether each process DIR/pids records still
# runs or how it ended, and the last LINES lines of its log (all of it
# unless said). A start-up that fails once in many runs must explain itself.
tell_recorded() { # DIR [LINES]
  local name pid
  [ -f "$1/pids" ] || return 0
  while read -r name pid; do
    tell_process "$name" "$pid"
    [ ! -s "$1/$name.log" ] || tail -n "${2:-+1}" "$1/$name.log" | sed "s/^/$name: /"
  done <"$1/pids"
}
