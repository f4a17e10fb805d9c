#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The release's files, no more and no fewer, and SHA256SUMS over all of them;
# an unsigned release says so, and its repositories hold its very packages.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

# The RPM repository's metadata files and the APT indexes served by hash
# are named by their sums, so only their kinds are known.
expected=$(
  echo SHA256SUMS
  for line in "${linux_arches[@]}"; do
    read -r deb_arch rpm_arch _ <<<"$line"
    echo "wycenix_${version}_$deb_arch.deb"
    echo "wycenix-$version-1.$rpm_arch.rpm"
    echo "apt/pool/main/w/wycenix/wycenix_${version}_$deb_arch.deb"
    echo "apt/dists/stable/main/binary-$deb_arch/Packages"
    echo "apt/dists/stable/main/binary-$deb_arch/Packages.gz"
    echo "apt/dists/stable/main/binary-$deb_arch/by-hash/SHA256/SUM" # Packages
    echo "apt/dists/stable/main/binary-$deb_arch/by-hash/SHA256/SUM" # Packages.gz
    echo "rpm/packages/wycenix-$version-1.$rpm_arch.rpm"
  done
  printf '%s\n' "wycenix-$version-web.zip" "wycenix-$version-win64.exe" "wycenix-$version-win64.zip" \
    "wycenix-$version.cdx.json" "wycenix-$version.tar.gz" apt/dists/stable/Release apt/wycenix.sources \
    rpm/repodata/repomd.xml rpm/repodata/SUM-filelists.xml.gz rpm/repodata/SUM-other.xml.gz \
    rpm/repodata/SUM-primary.xml.gz rpm/wycenix.repo
)
expected=$(LC_ALL=C sort <<<"$expected")
files=$(cd "$dist" && find . -type f -printf '%P\n' | LC_ALL=C sort)
held=$(sed -E 's|^(rpm/repodata/)[0-9a-f]{64}-|\1SUM-|; s|^(apt/.*/by-hash/SHA256/)[0-9a-f]{64}$|\1SUM|' <<<"$files" |
  LC_ALL=C sort)
[ "$held" = "$expected" ] || fail "dist/ does not hold the release's files: $(diff <(echo "$expected") <(echo "$held"))"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS fails"
[ "$(cut -c 67- "$dist/SHA256SUMS" | LC_ALL=C sort)" = "$(grep -vx SHA256SUMS <<<"$files")" ] ||
  fail "SHA256SUMS does not cover every other file"
for line in "${linux_arches[@]}"; do
  read -r deb_arch rpm_arch _ <<<"$line"
  index=$dist/apt/dists/stable/main/binary-$deb_arch
  for file in Packages Packages.gz; do
    cmp -s "$index/$file" "$index/by-hash/SHA256/$(sha256sum "$index/$file" | cut -c 1-64)" ||
      fail "$index/$file is not served under its hash"
  done
  cmp -s "$dist/wycenix_${version}_$deb_arch.deb" "$dist/apt/pool/main/w/wycenix/wycenix_${version}_$deb_arch.deb" ||
    fail "the APT repository's $deb_arch package is not the release's"
  cmp -s "$dist/wycenix-$version-1.$rpm_arch.rpm" "$dist/rpm/packages/wycenix-$version-1.$rpm_arch.rpm" ||
    fail "the unsigned RPM repository's $rpm_arch package is not the release's"
done
grep -q "unsigned: no WYCENIX_GPG_KEY" "$first_log" || fail "an unsigned release does not say so"
