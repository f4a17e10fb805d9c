#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# release_test.sh [--only CHECK]   (make release-test)
# Makes a release of the commit checked out, as a user would from a clone,
# then runs the checks of checks/ against it through tools/run-steps: each
# says at its top what it checks and, on a line "# Needs: CHECK...", the
# checks whose results it uses. A check that fails says why; the others
# still run, but not one whose needs did not pass, which is reported as not
# run, apart from the failures. A check that cannot run here skips with its
# reason and counts as skipped, never as passed; under CI (CI=true) a skip
# is a failure. --only CHECK runs that check and what it
# needs. Each architecture's Debian package is installed and used by the
# package test of its own build (make test).
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
script_name="release test"
usage="usage: release_test.sh [--only CHECK]"
only=()
case "${1:-}" in
"") ;;
--only) [ $# -ge 2 ] || misuse "$usage"; only=(--only "$2") ;;
*) misuse "$usage" ;;
esac
root=$(cd "$(dirname "$0")/../.." && pwd)
tests=$root/tests/release
work=$(mktemp -d /tmp/wycenix-release-test.XXXXXX)
export GNUPGHOME=$work/gnupg
# What the checks start (rpm, rpmlint, Wine) writes in a home of the test's
# own; npm's download cache stays the user's.
export npm_config_cache=${npm_config_cache:-$HOME/.npm}
# shellcheck source=../../harness/scratch-home.sh
. "$root/harness/scratch-home.sh"
scratch_home "$work/checks-home"
cleanup() {
  [ -d "$GNUPGHOME" ] && gpgconf --kill all 2>/dev/null
  if [ -s "$work/wine/wineserver.pid" ] || [ -d "$work/wine/prefix" ]; then
    WINEPREFIX=$work/wine/prefix wineserver -k 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The commit under test in two clones, at folders of different depth.
a=$work/a/wycenix
b=$work/another/folder/wycenix
dist=$a/dist
export root tests work a b dist
git clone -q --no-hardlinks "$root" "$a"
git clone -q --no-hardlinks "$root" "$b"

say "a release in $a"
(cd "$a" && tools/release >"$work/a.log" 2>&1) || fail_showing "$work/a.log" "make release failed in $a" 40
"$root/tools/run-steps" "${only[@]}" release-test "$tests/checks"
