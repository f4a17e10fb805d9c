#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# run_steps_test.sh RUN_STEPS
# What the release's runner of numbered scripts does with their needs, on
# folders of scripts of this test's own: the plan, the order of the names, a
# need that failed or skipped leaving its dependants not run (failures,
# counted apart), --only
# with what it needs, a skip with its reason (a failure under CI), a need
# that names no script, or one after it, stopping the run before any script
# has run, and each script given the environment as it was.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 1 ] || misuse "usage: run_steps_test.sh RUN_STEPS"
run_steps=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A folder DIR of scripts, each "NAME [NEEDS...] = STATUS", that write their
# name into DIR/ran as they run.
scripts() { # DIR SCRIPT...
  local dir=$work/$1 line name needs status
  shift
  mkdir -p "$dir"
  for line in "$@"; do
    name=${line%% *} status=${line##*= } needs=${line#"$name"}
    needs=${needs%=*}
    {
      [ -z "${needs// /}" ] || echo "# Needs:$needs"
      echo "echo $name >>'$dir/ran'"
      [ "$status" != 77 ] || echo "echo 'no such thing here'"
      echo "exit $status"
    } >"$dir/$name.sh"
  done
}
scripts sequence "10-first = 0" "20-broken 10-first = 1" "30-after-broken 20-broken = 0" "40-skips = 77" \
  "50-after-skip 40-skips = 0" "60-alone 10-first = 0"
scripts bad-need "10-first = 0" "20-second 30-nowhere = 0"
scripts late-need "10-first 20-second = 0" "20-second = 0"

# RUN_STEPS with ARGs in DIR, into DIR/said; its status in status.
run() { # DIR ARG...
  local dir=$work/$1
  shift
  rm -f "$dir/ran"
  status=0
  env -u CI "$run_steps" "$@" test "$dir" >"$dir/said" 2>&1 || status=$?
}
said() { cat "$work/$1/said"; }
ran() { cat "$work/$1/ran" 2>/dev/null | tr '\n' ' '; }

everything() {
  run sequence
  [ "$status" -eq 1 ] || fail "status $status with a failure, not 1: $(said sequence)"
  [ "$(ran sequence)" = "10-first 20-broken 40-skips 60-alone " ] || fail "ran $(ran sequence)"
  [ "$(head -n 1 "$work/sequence/said")" = "1..6" ] || fail "the plan does not come first: $(said sequence)"
  grep -Eqx "ok 1 - 10-first \([0-9]+ s\)" "$work/sequence/said" || fail "no ok line for 10-first: $(said sequence)"
  grep -Eqx "not ok 2 - 20-broken \([0-9]+ s\)" "$work/sequence/said" || fail "no not ok line for 20-broken: $(said sequence)"
  grep -qx "not ok 3 - 30-after-broken, not run: it needs 20-broken, which did not pass" "$work/sequence/said" ||
    fail "30-after-broken is not reported as not run: $(said sequence)"
  grep -Eqx "ok 4 - 40-skips \([0-9]+ s\) # SKIP no such thing here" "$work/sequence/said" ||
    fail "40-skips is not reported as a skip with its reason: $(said sequence)"
  grep -qx "not ok 5 - 50-after-skip, not run: it needs 40-skips, which did not pass" "$work/sequence/said" ||
    fail "50-after-skip is not reported as not run: $(said sequence)"
  [ "$(tail -n 1 "$work/sequence/said")" = "test: 2 passed, 1 failed, 1 skipped, 2 not run" ] ||
    fail "the last line is not the summary: $(said sequence)"
}
test_case "every script in order, the dependants of a failure and a skip not run" everything

only() {
  run sequence --only 60-alone
  [ "$status" -eq 0 ] || fail "status $status: $(said sequence)"
  [ "$(ran sequence)" = "10-first 60-alone " ] || fail "ran $(ran sequence)"
  run sequence --only 30-after-broken
  [ "$(ran sequence)" = "10-first 20-broken " ] && [ "$status" -eq 1 ] || fail "ran $(ran sequence), status $status"
}
test_case "--only runs a script and what it needs, nothing else" only

skips() {
  run sequence --only 40-skips
  [ "$status" -eq 0 ] || fail "a skip alone fails the run: $(said sequence)"
  status=0
  CI=true "$run_steps" --only 40-skips test "$work/sequence" >"$work/sequence/said" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "under CI a skip passes: $(said sequence)"
  run sequence --skips-fail --only 40-skips
  [ "$status" -eq 1 ] || fail "with --skips-fail a skip passes: $(said sequence)"
}
test_case "a skip passes, but under CI and with --skips-fail" skips

wrong_needs() {
  run bad-need
  [ "$status" -eq 2 ] && [ -z "$(ran bad-need)" ] || fail "status $status, ran $(ran bad-need)"
  grep -q "20-second needs 30-nowhere, which is no script" "$work/bad-need/said" || fail "said $(said bad-need)"
  run late-need
  [ "$status" -eq 2 ] && [ -z "$(ran late-need)" ] || fail "status $status, ran $(ran late-need)"
  grep -q "10-first needs 20-second, which comes after it" "$work/late-need/said" || fail "said $(said late-need)"
  run sequence --only 99-nothing
  [ "$status" -eq 2 ] && [ -z "$(ran sequence)" ] || fail "--only a script that is not there: status $status"
}
test_case "a need that names no script, or one after it, stops the run before it starts" wrong_needs

# The release hands its stages name and version in the environment.
environment() {
  mkdir -p "$work/environment"
  echo "echo \"\$name \$version\" >'$work/environment/seen'" >"$work/environment/10-reads.sh"
  name=wycenix version=9.9 "$run_steps" test "$work/environment" >/dev/null 2>&1 || fail "the run failed"
  [ "$(cat "$work/environment/seen")" = "wycenix 9.9" ] || fail "the script saw [$(cat "$work/environment/seen")]"
}
test_case "a script sees the environment it was given" environment

test_done
