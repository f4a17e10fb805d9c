#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# release_test.sh   (make release-test)
# Makes a release of the commit checked out, as a user would from a clone,
# then runs each check of checks/ against it, in the order of their names;
# each says at its top what it checks and, on a line "# Needs: CHECK...",
# the checks whose results it uses. A check that fails says why; the others
# still run, but not one that needs a check that did not pass, which is
# reported as not run. A check that cannot run here exits 77 with its reason
# and counts as skipped, never as passed; under CI (CI=true) a skipped check
# fails the run. The last line counts them. Each architecture's Debian
# package is installed and used by the package test of its own build
# (make test).
set -euo pipefail
[ $# -eq 0 ] || { echo "usage: release_test.sh" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
tests=$root/tests/release
work=$(mktemp -d /tmp/wycenix-release-test.XXXXXX)
export GNUPGHOME=$work/gnupg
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
version=unknown # until the release's configure says
export root tests work a b dist version
# shellcheck source=common.sh
. "$tests/common.sh"
git clone -q --no-hardlinks "$root" "$a"
git clone -q --no-hardlinks "$root" "$b"

echo "release test: a release in $a"
release "$a" "$work/a.log"
grep -q "unsigned: no WYCENIX_GPG_KEY" "$work/a.log" || fail "an unsigned release does not say so"
# shellcheck source=/dev/null
version=$(. "$a/build-release/linux/identity.sh" && echo "$WYCENIX_VERSION")

passed=0 failed=0 skipped=0
declare -A outcome # a check's name: pass, fail or skip
for check in "$tests"/checks/*.sh; do
  name=$(basename "$check" .sh)
  needs=$(awk '/^# Needs:/ { sub(/^# Needs: */, ""); print; exit }' "$check")
  lacking=()
  for need in $needs; do
    [ -f "$tests/checks/$need.sh" ] || { echo "release test: $name needs $need, which is no check" >&2; exit 2; }
    [ "${outcome[$need]:-}" = pass ] || lacking+=("$need (${outcome[$need]:-not yet run})")
  done
  if [ ${#lacking[@]} -gt 0 ]; then
    # What it needed failed, or could not run here either.
    if [[ " ${lacking[*]} " == *"(fail)"* ]]; then
      outcome[$name]=fail failed=$((failed + 1))
    else
      outcome[$name]=skip skipped=$((skipped + 1))
    fi
    echo "release test: not run $name: needs ${lacking[*]}"
    continue
  fi
  started=$SECONDS status=0
  bash "$check" || status=$?
  case $status in
  0) outcome[$name]=pass passed=$((passed + 1)) word="ok  " ;;
  77) outcome[$name]=skip skipped=$((skipped + 1)) word=skip ;;
  *) outcome[$name]=fail failed=$((failed + 1)) word=FAIL ;;
  esac
  echo "release test: $word $name ($((SECONDS - started)) s)"
done
echo "release test: $passed passed, $failed failed, $skipped skipped"
if [ -n "${CI:-}" ] && [ "$skipped" -gt 0 ]; then
  echo "release test: under CI every check must run; $skipped did not" >&2
  exit 1
fi
[ "$failed" -eq 0 ]
