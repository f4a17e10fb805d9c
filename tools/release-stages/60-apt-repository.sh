#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The APT repository that keeps an installed Wycenix up to date
# (docs/installing.md): apt's own layout over copies of the .debs, dated
# with the commit, with the wycenix.sources users add, and signed with the
# release's OpenPGP key when one is given. Its address is where dist/ is
# uploaded whole. It keeps every version: the previous release's pool
# (WYCENIX_PREVIOUS_DIST) is taken in, and each index is served by its hash
# as well, the previous release's indexes among them, so that a client whose
# lists are older, or who reads while an upload is under way, still finds
# what its InRelease names (docs/releasing.md gives the upload's order).
# Needs: 20-linux-packages 45-published-artifacts
# Leaves: out/apt/.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
linux_identity

say "APT repository"
apt_repo=$out/apt
pool=pool/main/${name:0:1}/$name
mkdir -p "$apt_repo/$pool"
[ -z "$previous" ] || cp "$previous/apt/$pool"/*.deb "$apt_repo/$pool/"
for deb in "$out/$name"_*.deb; do # a published package stays as it is
  [ -e "$apt_repo/$pool/${deb##*/}" ] || cp "$deb" "$apt_repo/$pool/"
done
apt_arches=$(for deb in "$apt_repo/$pool"/*.deb; do dpkg-deb -f "$deb" Architecture; done | LC_ALL=C sort -u | xargs)
# MD5 and SHA-1 vouch for nothing any more; SHA-256 is what the indexes are
# served under by hash, and apt asks by the strongest hash its Release lists,
# so SHA-512 is left out too (as Debian's own archive does).
ftparchive=(apt-ftparchive -o APT::FTPArchive::MD5=false -o APT::FTPArchive::SHA1=false
  -o APT::FTPArchive::SHA512=false)
# FILE... into INDEX's by-hash/SHA256/, each named by its hash.
by_hash() { # INDEX FILE...
  local index=$1 file sum
  shift
  mkdir -p "$index/by-hash/SHA256"
  for file in "$@"; do
    sum=$(sha256sum "$file") || fail "could not read $file"
    cp "$file" "$index/by-hash/SHA256/${sum%% *}"
  done
}
for arch in $apt_arches; do
  index=$apt_repo/dists/stable/main/binary-$arch
  mkdir -p "$index"
  (cd "$apt_repo" && "${ftparchive[@]}" --arch "$arch" packages pool) >"$index/Packages"
  gzip -9 -n -k "$index/Packages"
  by_hash "$index" "$index/Packages" "$index/Packages.gz"
  # The previous release's indexes, as its InRelease and its clients' lists
  # name them, and those it kept in turn.
  earlier=$previous/apt/dists/stable/main/binary-$arch
  if [ -n "$previous" ] && [ -d "$earlier" ]; then
    found=$(find "$earlier" \( -path "$earlier/Packages*" -o -path "$earlier/by-hash/SHA256/*" \) -type f) ||
      fail "could not read $earlier"
    mapfile -t kept <<<"$found"
    [ -z "$found" ] || by_hash "$index" "${kept[@]}"
  fi
done
# The Release file indexes its own folder, so it is written outside it first.
(cd "$apt_repo/dists/stable" && "${ftparchive[@]}" \
  -o APT::FTPArchive::Release::Origin="$WYCENIX_NAME" -o APT::FTPArchive::Release::Label="$WYCENIX_NAME" \
  -o APT::FTPArchive::Release::Suite=stable -o APT::FTPArchive::Release::Codename=stable \
  -o APT::FTPArchive::Release::Components=main -o APT::FTPArchive::Release::Architectures="$apt_arches" \
  -o APT::FTPArchive::Release::Acquire-By-Hash=yes \
  -o APT::FTPArchive::Release::Description="$WYCENIX_NAME $version" \
  -o APT::FTPArchive::Release::Date="$(date -u -d "@$SOURCE_DATE_EPOCH" '+%a, %d %b %Y %H:%M:%S UTC')" \
  release .) >"$work/Release"
mv "$work/Release" "$apt_repo/dists/stable/Release"
printf '%s\n' "Types: deb" "URIs: $WYCENIX_DOWNLOADS/apt" "Suites: stable" "Components: main" \
  "Signed-By: /etc/apt/keyrings/$name.gpg" >"$apt_repo/$name.sources"
if [ -n "${WYCENIX_GPG_KEY:-}" ]; then
  sign_once apt/dists/stable/Release apt/dists/stable/InRelease --clearsign
  sign_once apt/dists/stable/Release apt/dists/stable/Release.gpg --detach-sign
  export_key >"$apt_repo/$name.gpg"
fi
