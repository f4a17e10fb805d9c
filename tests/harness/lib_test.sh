#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# lib_test.sh LIB
# The shell library every script sources, through scripts of this test's own
# that source it: a test's cases in TAP with their plan, a skip's status and
# reason (a failure under CI), a failure explained, wrong use, a mount
# namespace of a script's own, waiting with a deadline, and recorded
# processes ended with what they started.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 1 ] || misuse "usage: lib_test.sh LIB"
lib=$(realpath "$1")
work=$(mktemp -d)
trap 'stop_recorded "$work/processes"; rm -rf "$work"' EXIT

# A script named NAME whose body is BODY, after sourcing the library.
script() { # NAME BODY
  printf '#!/usr/bin/env bash\nset -euo pipefail\n. %q\n%s\n' "$lib" "$2" >"$work/$1"
  chmod +x "$work/$1"
}
# Runs script NAME outside CI (or as ENV says), all it says into said, its
# status into status.
run() { # NAME [VAR=VALUE...]
  local name=$1
  shift
  status=0
  said=$(env -u CI "$@" "$work/$name" 2>&1) || status=$?
}

script cases 'pass() { true; }
broken() { fail "it broke"; }
absent() { skip "no such thing here"; }
test_case "passes" pass
test_case "fails" broken
test_case "skips" absent
test_done'
script passing 'test_case "passes" true
test_case "skips" skip "not here"
tap_point todo "falls short" "as it is known to"
test_done'
tap() {
  run cases
  [ "$status" -eq 1 ] || fail "status $status with a failed case, not 1: $said"
  local expected
  expected=$(printf '%s\n' "ok 1 - passes" "not ok 2 - fails" "#   cases: it broke" \
    "ok 3 - skips # SKIP no such thing here" "1..3" "cases: 1 passed, 1 failed, 1 skipped")
  [ "$said" = "$expected" ] || fail "said:"$'\n'"$said"$'\n'"not:"$'\n'"$expected"
  run passing
  [ "$status" -eq 0 ] || fail "a pass, a skip and a known shortfall fail the test: $said"
  grep -qx "not ok 3 - falls short # TODO as it is known to" <<<"$said" || fail "no TODO point: $said"
  grep -qx "passing: 1 passed, 0 failed, 1 skipped, 1 known to fall short" <<<"$said" || fail "summary: $said"
  run passing CI=true
  [ "$status" -eq 1 ] || fail "under CI a skipped case passes: $said"
  grep -q "^passing: 1 passed, 1 failed, 0 skipped, 1 known to fall short$" <<<"$said" ||
    fail "under CI a known shortfall is counted otherwise: $said"
  grep -q "^not ok 2 - skips$" <<<"$said" || fail "under CI the skip is not a failed case: $said"
  grep -q "under CI everything must run: not here" <<<"$said" || fail "under CI the skip's reason is lost: $said"
}
test_case "cases in TAP with their plan; a skip passes, but not under CI" tap

script skips 'skip "no display here"'
skips() {
  run skips
  [ "$status" -eq 77 ] || fail "a skip's status is $status, not 77: $said"
  [ "$(skip_reason "$said")" = "no display here" ] || fail "the skip's reason reads [$(skip_reason "$said")]"
  run skips CI=true
  [ "$status" -eq 1 ] || fail "under CI a skip's status is $status, not 1: $said"
}
test_case "a script's skip: status 77 with its reason, a failure under CI" skips

script fails 'explain() { echo "the log says why"; }
explain_with explain
echo "before"
fail "it broke"
echo "after"'
script misused 'misuse "usage: misused FILE"'
failures() {
  run fails
  [ "$status" -eq 1 ] || fail "fail's status is $status, not 1"
  [ "$said" = $'before\nfails: it broke\nthe log says why' ] || fail "said:"$'\n'"$said"
  said=$("$work/fails" 2>/dev/null) || true
  [ "$said" = before ] || fail "the failure is not on standard error: $said"
  run misused
  [ "$status" -eq 2 ] && [ "$said" = "misused: usage: misused FILE" ] || fail "misuse: status $status, said $said"
}
test_case "a failure says why, explains and ends the script; wrong use is status 2" failures

script namespaced 'in_mount_namespace "$@"
echo "$1 $(readlink /proc/self/ns/mnt)"'
namespace() {
  status=0
  said=$(env -u CI "$work/namespaced" argument 2>&1) || status=$?
  [ "$status" -ne 77 ] || skip "$(skip_reason "$said")"
  [ "$status" -eq 0 ] || fail "status $status: $said"
  read -r argument inside <<<"$said"
  [ "$argument" = argument ] || fail "the script ran again without its arguments: $said"
  [ "$inside" != "$(readlink /proc/self/ns/mnt)" ] || fail "the script ran in this mount namespace"
}
test_case "a script runs again, with its arguments, in a mount namespace of its own" namespace

waiting() {
  tries=0
  third_try() { tries=$((tries + 1)); [ "$tries" -ge 3 ]; }
  await 10 third_try || fail "await gave up on a condition that came true"
  [ "$tries" -eq 3 ] || fail "await tried $tries times after the condition came true"
  ! await 0 false || fail "await passed a condition that never came true"
}
# The library under test, in place of the one this test runs on, for the
# case alone (a case is a subshell of its own).
with_lib() { # COMMAND...
  # shellcheck source=/dev/null
  . "$lib"
  "$@"
}
test_case "await tries until the condition holds, and fails once its deadline has passed" with_lib waiting

processes() {
  local dir=$work/processes leader child
  mkdir -p "$dir"
  # A leader that starts a child of its own and waits for it.
  start_recorded "$dir" leader sh -c 'echo started; sleep 300 & echo "$!" >"$1"; wait' leader "$dir/child"
  await 10 test -s "$dir/child" || fail "the recorded process did not start its child"
  read -r _ leader <"$dir/pids"
  child=$(cat "$dir/child")
  told=$(tell_recorded "$dir")
  grep -q "leader (pid $leader) is running" <<<"$told" && grep -q "^leader: started$" <<<"$told" ||
    fail "tell_recorded said: $told"
  stop_recorded "$dir"
  await 10 gone "$leader" && await 10 gone "$child" || fail "a recorded process or its child still runs"
  [ ! -e "$dir/pids" ] || fail "the record stayed"
}
test_case "recorded processes are told of, and end with what they started" with_lib processes

test_done
