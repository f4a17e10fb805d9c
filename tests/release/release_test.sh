#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# release_test.sh   (make release-test)
# Makes a release of the commit checked out, as a user would from a clone,
# then runs each check of checks/ against it, in order (each says what it
# checks): the artifacts and their sums, the source archive, the Linux
# packages, the licence notices, the bill of materials, a build from the
# source archive, the refusals, a second release elsewhere with the same
# sums, and a signed release. A check that fails says why; the others still
# run, and the last line counts them. Each architecture's Debian package is
# installed and used by the package test of its own build (make test).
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

passed=0 failed=0
for check in "$tests"/checks/*.sh; do
  name=$(basename "$check" .sh)
  started=$SECONDS
  if bash "$check"; then
    passed=$((passed + 1))
    echo "release test: ok   $name ($((SECONDS - started)) s)"
  else
    failed=$((failed + 1))
    echo "release test: FAIL $name ($((SECONDS - started)) s)"
  fi
done
echo "release test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
