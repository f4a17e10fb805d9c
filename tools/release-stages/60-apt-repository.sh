#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The APT repository that keeps an installed Wycenix up to date
# (docs/installing.md): apt's own layout over copies of the .debs, dated
# with the commit, with the wycenix.sources users add, and signed with the
# release's OpenPGP key when one is given. Its address is where dist/ is
# uploaded whole.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

say "APT repository"
apt_repo=$out/apt
pool=pool/main/${name:0:1}/$name
mkdir -p "$apt_repo/$pool"
cp "$out/$name"_*.deb "$apt_repo/$pool/"
apt_arches=$(for deb in "$apt_repo/$pool"/*.deb; do dpkg-deb -f "$deb" Architecture; done | LC_ALL=C sort -u | xargs)
# MD5 and SHA-1 vouch for nothing any more; apt reads SHA-256.
ftparchive=(apt-ftparchive -o APT::FTPArchive::MD5=false -o APT::FTPArchive::SHA1=false)
for arch in $apt_arches; do
  index=$apt_repo/dists/stable/main/binary-$arch
  mkdir -p "$index"
  (cd "$apt_repo" && "${ftparchive[@]}" --arch "$arch" packages pool) >"$index/Packages"
  gzip -9 -n -k "$index/Packages"
done
# The Release file indexes its own folder, so it is written outside it first.
(cd "$apt_repo/dists/stable" && "${ftparchive[@]}" \
  -o APT::FTPArchive::Release::Origin="$WYCENIX_NAME" -o APT::FTPArchive::Release::Label="$WYCENIX_NAME" \
  -o APT::FTPArchive::Release::Suite=stable -o APT::FTPArchive::Release::Codename=stable \
  -o APT::FTPArchive::Release::Components=main -o APT::FTPArchive::Release::Architectures="$apt_arches" \
  -o APT::FTPArchive::Release::Description="$WYCENIX_NAME $version" \
  -o APT::FTPArchive::Release::Date="$(date -u -d "@$SOURCE_DATE_EPOCH" '+%a, %d %b %Y %H:%M:%S UTC')" \
  release .) >"$work/Release"
mv "$work/Release" "$apt_repo/dists/stable/Release"
printf '%s\n' "Types: deb" "URIs: $WYCENIX_DOWNLOADS/apt" "Suites: stable" "Components: main" \
  "Signed-By: /etc/apt/keyrings/$name.gpg" >"$apt_repo/$name.sources"
if [ -n "${WYCENIX_GPG_KEY:-}" ]; then
  gpg_sign --clearsign --output "$apt_repo/dists/stable/InRelease" "$apt_repo/dists/stable/Release"
  gpg_sign --detach-sign --output "$apt_repo/dists/stable/Release.gpg" "$apt_repo/dists/stable/Release"
  export_key >"$apt_repo/$name.gpg"
fi
