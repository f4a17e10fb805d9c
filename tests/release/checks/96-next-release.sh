#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The next version, as a maintainer makes it: the same tree with its version
# raised and a changelog entry for it, committed, then released with the
# same keys as 95-signed's. The checks after this one upgrade to it.
# Needs: 95-signed
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

raised=$(next_version)
(
  cd "$b"
  sed -i "0,/^  VERSION $version\$/s//  VERSION $raised/" CMakeLists.txt
  grep -qx "  VERSION $raised" CMakeLists.txt || fail "no \"  VERSION $version\" line to raise in CMakeLists.txt"
  # The newest changelog entry goes first, after the title.
  sed -i "0,/^## /s//## $raised ($(date -u +%F))\n\n- The release test's next version.\n\n## /" CHANGELOG.md
  git -c user.name="Wycenix release test" -c user.email=release-test@wycenix.invalid commit -q -a \
    -m "Version $raised"
)
release "$b" "$work/next.log" WYCENIX_DIST="$next" WYCENIX_GPG_KEY="$(release_key)" \
  WYCENIX_CODESIGN_CERT="$work/cert.pem" WYCENIX_CODESIGN_KEY="$work/key.pem"
# shellcheck source=/dev/null
[ "$(. "$b/build-release/linux/identity.sh" && echo "$WYCENIX_VERSION")" = "$raised" ] ||
  fail "the next release is not version $raised"
