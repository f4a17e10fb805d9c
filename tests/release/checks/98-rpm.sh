#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The RPM repositories as dnf meets them over time, served over HTTP and
# added with the published wycenix.repo as written (only the downloads
# address pointed at this server), through Debian's dnf with a root and a
# cache of its own (Fedora's Qt is not here to install against). dnf checks
# repomd.xml's signature, lists wycenix for each architecture and downloads
# each package, whose signature rpm checks against the published
# wycenix.asc alone; a package altered by one byte fails that. Then the
# next release: read midway through the documented upload (all but its
# repomd.xml), and by a client whose metadata is cached, it still gives the
# first version; it lists both versions and gives each. The signed
# repository with one checksum digit of repomd.xml altered is refused by its
# signature.
# Needs: 95-signed 96-next-release
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

raised=$(next_version)
served=$work/rpm-served
# Each case's downloads folder, at its own address on the one server.
published() { rm -rf "${served:?}/$1"; mkdir -p "$served/$1"; cp -r "$2" "$served/$1/rpm"; }
published signed "$signed/rpm"
published altered "$signed/rpm"
alter_digit "$served/altered/rpm/repodata/repomd.xml" '[0-9a-f]\{64\}'
published midway "$next/rpm"
cp "$signed"/rpm/repodata/repomd.xml* "$served/midway/rpm/repodata/"
published cached "$signed/rpm"
serve "$served"

dnf_root() { # CASE: a root whose one repository is CASE's folder of the server
  local at=$work/dnf-$1
  mkdir -p "$at/repos"
  printf '[main]\n' >"$at/dnf.conf"
  pointed_at "$served_at/$1" "$signed/rpm/wycenix.repo" >"$at/repos/wycenix.repo"
  grep -qx 'repo_gpgcheck=1' "$at/repos/wycenix.repo" && grep -qx 'gpgcheck=1' "$at/repos/wycenix.repo" ||
    fail "wycenix.repo does not have dnf check both signatures"
}
dnf_in() { # CASE ARG...
  local at=$work/dnf-$1
  shift
  dnf -y -q --config="$at/dnf.conf" --installroot="$at/root" --setopt=reposdir="$at/repos" \
    --setopt=cachedir="$at/cache" --releasever=1 "$@" 2>"$work/dnf.log"
}
# What a root's dnf lists of wycenix: NAME-EPOCH:VERSION-RELEASE.ARCH, a line each.
listed() { dnf_in "$@" repoquery wycenix || fail_showing "$work/dnf.log" "dnf refuses the repository of case $1"; }
# A version of wycenix for an architecture, downloaded and checked against
# the published key alone.
rpm --dbpath "$work/rpmdb" --import "$signed/rpm/wycenix.asc" || fail "rpm does not take the release key"
signed_by_release_key() { rpm --dbpath "$work/rpmdb" -K "$1" >"$work/rpmk.log" 2>&1 && grep -q 'signatures OK' "$work/rpmk.log"; }
downloads() { # CASE VERSION ARCH [DNF ARG...]
  local case=$1 wanted=$2 arch=$3 package
  shift 3
  rm -rf "$work/dnf-download"
  dnf_in "$case" "$@" download --destdir "$work/dnf-download" "wycenix-$wanted-1.$arch" >/dev/null ||
    fail_showing "$work/dnf.log" "dnf download of wycenix $wanted for $arch failed (case $case)"
  package=$work/dnf-download/wycenix-$wanted-1.$arch.rpm
  signed_by_release_key "$package" || fail_showing "$work/rpmk.log" "rpm -K does not find $package signed with the release key"
}

dnf_root signed
offered=$(listed signed)
for line in "${linux_arches[@]}"; do
  read -r _ arch _ <<<"$line"
  grep -qx "wycenix-0:$version-1.$arch" <<<"$offered" || fail "dnf lists no wycenix for $arch in: $offered"
  downloads signed "$version" "$arch"
done
# One byte of the package's payload, near its end.
cp "$work/dnf-download/wycenix-$version-1.armv7hl.rpm" "$work/altered.rpm"
size=$(stat -c %s "$work/altered.rpm")
printf x | dd of="$work/altered.rpm" bs=1 seek=$((size - 100)) count=1 conv=notrunc 2>/dev/null
if signed_by_release_key "$work/altered.rpm"; then fail "rpm -K accepts a package altered by one byte"; fi

dnf_root midway
grep -qx "wycenix-0:$version-1.x86_64" <<<"$(listed midway)" ||
  fail "midway through the upload, dnf does not list wycenix $version"
downloads midway "$version" x86_64

dnf_root cached
listed cached >/dev/null
published cached "$next/rpm"
downloads cached "$version" x86_64 --setopt=metadata_expire=-1

dnf_root next
published next "$next/rpm"
both=$(dnf_in next --showduplicates list wycenix | awk '$1 == "wycenix.x86_64" { print $2 }' | LC_ALL=C sort) ||
  fail_showing "$work/dnf.log" "dnf --showduplicates list wycenix failed"
[ "$both" = "$(printf '%s\n' "$version-1" "$raised-1" | LC_ALL=C sort)" ] ||
  fail "dnf lists [$(echo $both)], not both $version-1 and $raised-1"
downloads next "$version" x86_64
downloads next "$raised" aarch64

dnf_root altered
if dnf_in altered repoquery wycenix >/dev/null; then fail "dnf accepts a repomd.xml with one checksum digit altered"; fi
grep -qi 'signature' "$work/dnf.log" || fail_showing "$work/dnf.log" "dnf's refusal does not name the signature"
