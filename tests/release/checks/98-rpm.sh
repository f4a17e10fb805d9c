#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The signed RPM repository as dnf meets it, served over HTTP and added with
# its wycenix.repo (Debian's dnf, with a root and a cache of its own; Fedora's
# Qt is not here to install against): dnf checks repomd.xml's signature,
# lists wycenix for each architecture and downloads each package, whose
# signature rpm -K checks against the release key. The same repository with
# one byte of repomd.xml altered is refused.
# Needs: 95-signed
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

served=$work/rpm-served
mkdir -p "$served"
cp -r "$signed/rpm" "$served/rpm"
cp -r "$signed/rpm" "$served/altered"
alter_byte "$served/altered/repodata/repomd.xml" "<revision>"
serve "$served"

dnf_root() { # NAME FOLDER: a root whose one repository is FOLDER of the server
  local at=$work/dnf-$1
  mkdir -p "$at/repos"
  printf '[main]\n' >"$at/dnf.conf"
  sed "s|^baseurl=.*|baseurl=$served_at/$2/|; s|^gpgkey=.*|gpgkey=$served_at/$2/wycenix.asc|" \
    "$signed/rpm/wycenix.repo" >"$at/repos/wycenix.repo"
  grep -qx 'repo_gpgcheck=1' "$at/repos/wycenix.repo" && grep -qx 'gpgcheck=1' "$at/repos/wycenix.repo" ||
    fail "wycenix.repo does not have dnf check both signatures"
}
dnf_in() { # NAME ARG...
  local at=$work/dnf-$1
  shift
  dnf -y -q --config="$at/dnf.conf" --installroot="$at/root" --setopt=reposdir="$at/repos" \
    --setopt=cachedir="$at/cache" --releasever=1 "$@" 2>"$work/dnf.log"
}

dnf_root signed rpm
listed=$(dnf_in signed repoquery wycenix) || { cat "$work/dnf.log" >&2; fail "dnf refuses the signed repository"; }
rpm --dbpath "$work/rpmdb" --import "$signed/rpm/wycenix.asc" || fail "rpm does not take the release key"
for line in "${linux_arches[@]}"; do
  read -r _ arch _ <<<"$line"
  grep -qx "wycenix-0:$version-1.$arch" <<<"$listed" || fail "dnf lists no wycenix for $arch in: $listed"
  dnf_in signed download --destdir "$work/dnf-download" "wycenix-$version-1.$arch" >/dev/null ||
    { cat "$work/dnf.log" >&2; fail "dnf download of wycenix for $arch failed"; }
  package=$work/dnf-download/wycenix-$version-1.$arch.rpm
  rpm --dbpath "$work/rpmdb" -K "$package" >"$work/rpmk.log" 2>&1 && grep -q 'signatures OK' "$work/rpmk.log" ||
    { cat "$work/rpmk.log" >&2; fail "rpm -K does not find $package signed with the release key"; }
done

dnf_root altered altered
if dnf_in altered repoquery wycenix >/dev/null; then fail "dnf accepts a repomd.xml altered by one byte"; fi
grep -qi 'signature' "$work/dnf.log" || { cat "$work/dnf.log" >&2; fail "dnf's refusal does not name the signature"; }
