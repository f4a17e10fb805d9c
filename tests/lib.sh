# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What the shell tests share, as git's test-lib.sh does for its suite: a
# case at a time, each named, "ok" or "not ok" with why, skips counted
# apart, and a summary whose status is the test's. A test sources this,
# runs its cases with test_case, and ends with test_done.

tests_name=$(basename "$0" .sh)
tests_number=0 tests_passed=0 tests_failed=0 tests_skipped=0

# Runs COMMAND in a subshell of its own, as one case: it passes unless it
# fails (fail below ends it), and exit 77 skips it, its last line saying why.
# Its own variables are named apart: the case sees the test's.
test_case() { # NAME COMMAND [ARG...]
  local case_name=$1 case_status=0 case_said
  shift
  tests_number=$((tests_number + 1))
  case_said=$( ("$@") 2>&1) || case_status=$?
  case $case_status in
  0) tests_passed=$((tests_passed + 1)); echo "ok $tests_number - $case_name" ;;
  77) tests_skipped=$((tests_skipped + 1)); echo "ok $tests_number - $case_name # skip ${case_said##*$'\n'}" ;;
  *)
    tests_failed=$((tests_failed + 1))
    echo "not ok $tests_number - $case_name"
    [ -z "$case_said" ] || sed 's/^/#   /' <<<"$case_said"
    ;;
  esac
}

# Within a case: says why, and ends the case as failed.
fail() { # REASON
  echo "$*"
  exit 1
}

# The summary; the test fails when a case did, or when one skipped under CI.
test_done() {
  echo "$tests_name: $tests_passed passed, $tests_failed failed, $tests_skipped skipped"
  [ "$tests_failed" -eq 0 ] || exit 1
  [ -z "${CI:-}" ] || [ "$tests_skipped" -eq 0 ] || { echo "$tests_name: under CI every case must run" >&2; exit 1; }
  exit 0
}

# Ends a test that cannot run here with status 77, which ctest reports as
# skipped, never as passed. Under CI (CI=true) every test must run, as every
# check of the release test must: there the same is a failure.
skip_test() { # REASON
  if [ -n "${CI:-}" ]; then
    echo "$tests_name: cannot run here, and under CI every test must run: $*" >&2
    exit 1
  fi
  echo "$tests_name: skipped: $*" >&2
  exit 77
}
