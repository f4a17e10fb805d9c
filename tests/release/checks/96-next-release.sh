#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The next version, as a maintainer makes it: the same tree with its version
# raised and a changelog entry for it, committed (in a clone of this
# check's own, so that no other check reads it), then released with the
# same keys as 95-signed's and the signed release as the previous one, so
# that its repositories hold both versions. The checks after this one
# upgrade to it. The same commit made again over its own signed release
# changes no published file, signatures and all; unsigned, the same commit
# over the same previous release gives the same bytes twice, and over its
# own release the same bytes again. Refused before anything is built: the
# previous release's version from another commit, a next version whose
# commit is dated before the previous release, and, for a signed release, a
# previous release that the release key did not sign.
# Needs: 95-signed
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

commit_all() { # CLONE MESSAGE
  git -C "$1" -c user.name="Wycenix release test" -c user.email=release-test@wycenix.invalid commit -q -a -m "$2"
}
# Raises the version in CLONE's CMakeLists.txt from FROM to TO.
raise() { # CLONE FROM TO
  sed -i "0,/^  VERSION $2\$/s//  VERSION $3/" "$1/CMakeLists.txt"
  grep -qx "  VERSION $3" "$1/CMakeLists.txt" || fail "no \"  VERSION $2\" line to raise in $1/CMakeLists.txt"
}

n=$work/next-clone
git clone -q --no-hardlinks "$root" "$n"
raised=$(next_version)
raise "$n" "$version" "$raised"
# The newest changelog entry goes first, after the title: what was gathered
# as unreleased becomes its notes, as when a person releases.
if grep -qx '## Unreleased' "$n/CHANGELOG.md"; then
  sed -i "s/^## Unreleased\$/## $raised ($(date -u +%F))\n\n- The release test's next version./" "$n/CHANGELOG.md"
else
  sed -i "0,/^## /s//## $raised ($(date -u +%F))\n\n- The release test's next version.\n\n## /" "$n/CHANGELOG.md"
fi
commit_all "$n" "Version $raised"
release "$n" "$work/next.log" WYCENIX_DIST="$next" WYCENIX_PREVIOUS_DIST="$signed" WYCENIX_GPG_KEY="$(release_key)" \
  WYCENIX_CODESIGN_CERT="$work/cert.pem" WYCENIX_CODESIGN_KEY="$work/key.pem"
[ "$(identity "$n" WYCENIX_VERSION)" = "$raised" ] ||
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

# The same commit again over its own signed release: every published file
# as it was, the packages' and the repositories' signatures too.
release "$n" "$work/next-resigned.log" WYCENIX_DIST="$work/next-resigned" WYCENIX_PREVIOUS_DIST="$next" \
  WYCENIX_GPG_KEY="$(release_key)" WYCENIX_CODESIGN_CERT="$work/cert.pem" WYCENIX_CODESIGN_KEY="$work/key.pem"
diff -r "$next" "$work/next-resigned" >&2 || fail "the signed release made again over itself changed what it published (above)"

# Over the same previous release, twice: the same sums.
for run in 1 2; do
  release "$n" "$work/next-unsigned-$run.log" WYCENIX_DIST="$work/next-unsigned-$run" WYCENIX_PREVIOUS_DIST="$dist"
done
diff "$work/next-unsigned-1/SHA256SUMS" "$work/next-unsigned-2/SHA256SUMS" ||
  fail "two releases of one commit over one previous release differ"
release "$n" "$work/next-again.log" WYCENIX_DIST="$work/next-again" WYCENIX_PREVIOUS_DIST="$work/next-unsigned-1"
diff -r "$work/next-unsigned-1" "$work/next-again" >&2 ||
  fail "the previous release's own commit, made again over it, gives other bytes (above)"

# A signed release takes in only what its key signed.
git clone -q --no-hardlinks "$n" "$work/signer"
refused "$work/signer" "that the release key .* signed" WYCENIX_PREVIOUS_DIST="$dist" WYCENIX_GPG_KEY="$(release_key)" \
  -- "$dist"
resummed=$work/resummed
cp -r "$next" "$resummed"
echo "Not the release's." >"$resummed/notes.txt"
(cd "$resummed" && sha256sum notes.txt >>SHA256SUMS)
refused "$work/signer" "that the release key .* signed" WYCENIX_PREVIOUS_DIST="$resummed" \
  WYCENIX_GPG_KEY="$(release_key)" -- "$resummed"

# The version after the next, committed with a date before the next
# release's, as a branch or a rebase gives: apt would keep the next
# release's lists.
git clone -q --no-hardlinks "$n" "$work/older"
after_next=$(next_version "$raised")
raise "$work/older" "$raised" "$after_next"
GIT_COMMITTER_DATE="@$(($(git -C "$n" log -1 --format=%ct) - 3600)) +0000" commit_all "$work/older" "Version $after_next"
refused "$work/older" "no later than the previous release" WYCENIX_PREVIOUS_DIST="$next" -- "$next"

# The same version from another commit, over a release that holds it.
git clone -q --no-hardlinks "$n" "$work/other"
echo "Another change." >>"$work/other/README.md"
commit_all "$work/other" "A change"
refused "$work/other" "version $raised is already published.*raise the version" WYCENIX_PREVIOUS_DIST="$next" -- "$next"
