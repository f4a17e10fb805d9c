#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The APT repositories as a user meets them over time: served over HTTP,
# added once with the published keyring and wycenix.sources as written (only
# the downloads address pointed at this server), through an apt of its own
# (its own sources, lists, cache, and a dpkg database copied from this
# machine's, so that Qt counts as installed; the machine's own is not
# touched). The signed release installs and starts. Then the next one is
# uploaded: read midway through the documented upload (all but the new
# InRelease and Release) it still updates and installs; a client
# that kept the old lists still gets its package once the upload is done;
# one checksum digit altered in InRelease is refused by its signature. The
# next repository offers both versions, upgrades and starts, goes back to
# the first on request and upgrades from it again; wycenix:arm64 and
# wycenix:armhf come from it through multiarch.
# Needs: 95-signed 96-next-release
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"
require_root "installing with dpkg"

raised=$(next_version)
scratch=$work/apt-root
served=$work/apt-served
mkdir -p "$served" "$scratch/etc/apt/apt.conf.d" "$scratch/etc/apt/sources.list.d" "$scratch/etc/apt/keyrings" \
  "$scratch/var/lib/apt/lists/partial" "$scratch/var/cache/apt/archives/partial" "$scratch/var/log/apt" \
  "$scratch/var/lib/dpkg/info" "$scratch/var/lib/dpkg/updates" "$scratch/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$scratch/var/lib/dpkg/status"
touch "$scratch/var/lib/dpkg/available"
cat >"$scratch/apt.conf" <<EOF
Dir "$scratch/";
Dir::State::status "$scratch/var/lib/dpkg/status";
APT::Architecture "$(dpkg --print-architecture)";
APT::Architectures { $(for line in "${linux_arches[@]}"; do printf '"%s"; ' "${line%% *}"; done)};
DPkg::Options { "--root=$scratch"; };
// The scratch root is the test's, which apt's own user may not enter.
APT::Sandbox::User "root";
EOF
export APT_CONFIG=$scratch/apt.conf
apt() { # ARG...: apt-get in the scratch root, its output kept for a failure
  apt-get -y -q "$@" >"$work/apt.log" 2>&1
}
installed() { dpkg-query --admindir="$scratch/var/lib/dpkg" -W -f '${Version}' wycenix 2>/dev/null || true; }
starts() { "$root/harness/with-desktop" "$root/harness/start-and-close" 60 "$scratch/usr/bin/wycenix" >"$work/start.log" 2>&1 ||
  fail_showing "$work/start.log" "the installed $(installed) does not start and close"; }

# What a user adds once, from the release: the keyring and the sources file.
serve "$served"
cp "$signed/apt/wycenix.gpg" "$scratch/etc/apt/keyrings/"
# The keyring's path is the machine's; the scratch root stands for it.
pointed_at "$served_at" "$signed/apt/wycenix.sources" | sed "s|^Signed-By: /|Signed-By: $scratch/|" \
  >"$scratch/etc/apt/sources.list.d/wycenix.sources"
publish() { rm -rf "$served/apt"; cp -r "$1" "$served/apt"; }
refreshed() { apt update --error-on=any || fail_showing "$work/apt.log" "apt-get update fails on $*"; }

publish "$signed/apt"
refreshed "the signed release's repository"
apt install --no-install-recommends wycenix || fail_showing "$work/apt.log" "apt-get install wycenix failed"
[ "$(installed)" = "$version" ] || fail "apt installed wycenix $(installed), not $version"
starts
cp -r "$scratch/var/lib/apt/lists" "$work/apt-lists-before"

# Midway through the upload, as docs/releasing.md orders it: all of the
# next release is there but its InRelease and Release files, so the old
# InRelease vouches for indexes that the plain paths no longer hold. The
# client reads it with no lists of its own, as one that has the old lists
# already asks for nothing new.
publish "$next/apt"
cp "$signed"/apt/dists/stable/{InRelease,Release,Release.gpg} "$served/apt/dists/stable/"
find "$scratch/var/lib/apt/lists" -maxdepth 1 -type f -delete
refreshed "the repository midway through the upload"
apt clean
apt install --reinstall --no-install-recommends wycenix ||
  fail_showing "$work/apt.log" "apt-get install wycenix failed midway through the upload"

# The upload done, a client with the old lists.
publish "$next/apt"
rm -rf "$scratch/var/lib/apt/lists"
cp -r "$work/apt-lists-before" "$scratch/var/lib/apt/lists"
apt clean
apt install --reinstall --no-install-recommends wycenix ||
  fail_showing "$work/apt.log" "a client with the previous lists cannot fetch wycenix $version any more"

# One digit of a checksum altered: the file is well-formed, its signature no
# longer holds. apt keeps the lists it had and only warns, unless asked to
# fail; its words for the fault are gpgv's (Debian 12) or sqv's (Debian 13).
alter_digit "$served/apt/dists/stable/InRelease" '[0-9a-f]\{64\}'
if apt update --error-on=any || ! grep -q 'error occurred during the signature verification' "$work/apt.log"; then
  cat "$work/apt.log" >&2
  fail "apt-get update does not refuse an InRelease with one checksum digit altered"
fi
apt upgrade || fail_showing "$work/apt.log" "apt-get upgrade failed"
[ "$(installed)" = "$version" ] || fail "wycenix $(installed) came from a repository whose InRelease was altered"

publish "$next/apt"
refreshed "the next release's repository"
for line in "${linux_arches[@]}"; do
  arch=${line%% *}
  madison=$(apt-cache madison "wycenix:$arch") || fail "apt-cache madison wycenix:$arch failed"
  offered=$(awk -F'|' '{ gsub(/ /, "", $2); print $2 }' <<<"$madison" | LC_ALL=C sort)
  [ "$offered" = "$(printf '%s\n' "$version" "$raised" | LC_ALL=C sort)" ] ||
    fail "the next release's repository offers [$(echo $offered)] for $arch, not $version and $raised"
done
apt upgrade || fail_showing "$work/apt.log" "apt-get upgrade failed"
[ "$(installed)" = "$raised" ] || fail "apt-get upgrade left wycenix $(installed), not $raised"
starts
apt install --allow-downgrades --no-install-recommends "wycenix=$version" ||
  fail_showing "$work/apt.log" "apt-get install wycenix=$version failed"
[ "$(installed)" = "$version" ] || fail "apt-get install wycenix=$version left wycenix $(installed)"
apt upgrade || fail_showing "$work/apt.log" "apt-get upgrade from the older version failed"
[ "$(installed)" = "$raised" ] || fail "apt-get upgrade from $version left wycenix $(installed), not $raised"

mkdir "$work/apt-download"
(cd "$work/apt-download" && apt download wycenix:arm64 wycenix:armhf) ||
  fail_showing "$work/apt.log" "apt-get download of wycenix:arm64 and wycenix:armhf failed"
for arch in arm64 armhf; do # the two that this machine's dpkg does not run
  cmp -s "$work/apt-download/wycenix_${raised}_$arch.deb" "$next/wycenix_${raised}_$arch.deb" ||
    fail "apt fetched no wycenix_${raised}_$arch.deb, or another than the release's"
done
