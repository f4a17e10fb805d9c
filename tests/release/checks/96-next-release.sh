#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The next version, as a maintainer makes it: the same tree with its version
# raised and a changelog entry for it, committed, then released with the
# same keys as 95-signed's and the signed release as the previous one, so
# that its repositories hold both versions. The checks after this one
# upgrade to it. Unsigned, the same commit over the same previous release
# gives the same bytes twice; the previous release's own version is made
# again from its own commit, and refused from another.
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
release "$b" "$work/next.log" WYCENIX_DIST="$next" WYCENIX_PREVIOUS_DIST="$signed" WYCENIX_GPG_KEY="$(release_key)" \
  WYCENIX_CODESIGN_CERT="$work/cert.pem" WYCENIX_CODESIGN_KEY="$work/key.pem"
# shellcheck source=/dev/null
[ "$(. "$b/build-release/linux/identity.sh" && echo "$WYCENIX_VERSION")" = "$raised" ] ||
  fail "the next release is not version $raised"
for line in "${linux_arches[@]}"; do
  read -r deb_arch rpm_arch _ <<<"$line"
  for kept in "$version" "$raised"; do
    [ -f "$next/apt/pool/main/w/wycenix/wycenix_${kept}_$deb_arch.deb" ] ||
      fail "the next release's APT repository has no wycenix $kept for $deb_arch"
    [ -f "$next/rpm/packages/wycenix-$kept-1.$rpm_arch.rpm" ] ||
      fail "the next release's RPM repository has no wycenix $kept for $rpm_arch"
  done
done
grep -qx "Acquire-By-Hash: yes" "$next/apt/dists/stable/Release" || fail "the APT repository's Release does not offer its indexes by hash"

# Over the same previous release, twice: the same sums.
for run in 1 2; do
  release "$b" "$work/next-unsigned-$run.log" WYCENIX_DIST="$work/next-unsigned-$run" WYCENIX_PREVIOUS_DIST="$dist"
done
diff "$work/next-unsigned-1/SHA256SUMS" "$work/next-unsigned-2/SHA256SUMS" ||
  fail "two releases of one commit over one previous release differ"
release "$b" "$work/next-again.log" WYCENIX_DIST="$work/next-again" WYCENIX_PREVIOUS_DIST="$work/next-unsigned-1"
diff "$work/next-unsigned-1/SHA256SUMS" "$work/next-again/SHA256SUMS" ||
  fail "the previous release's own commit, made again over it, gives other bytes"

# The same version from another commit, over a release that holds it.
git clone -q --no-hardlinks "$b" "$work/other"
(
  cd "$work/other"
  echo "Another change." >>README.md
  git -c user.name="Wycenix release test" -c user.email=release-test@wycenix.invalid commit -q -a -m "A change"
)
if (cd "$work/other" && WYCENIX_DIST="$work/other-dist" WYCENIX_PREVIOUS_DIST="$next" tools/release \
  >"$work/other.log" 2>&1); then
  fail "version $raised was released again from another commit"
fi
grep -q "version $raised is already published.*raise the version" "$work/other.log" ||
  { cat "$work/other.log" >&2; fail "the refusal of a published version does not say to raise it"; }
! grep -q "release: source archive" "$work/other.log" || fail "the refused release built before it refused"
[ ! -e "$work/other-dist" ] || fail "the refused release wrote $work/other-dist"
