#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The APT repositories as a user meets them: served over HTTP from one
# address, added once with their keyring, through an apt of its own (its own
# sources, lists, cache, and a dpkg database copied from this machine's, so
# that Qt counts as installed; the machine's own is not touched). The signed
# release installs and starts; its successor's repository altered by one byte
# in InRelease is refused and installs nothing; the successor itself upgrades
# it and starts; and wycenix:arm64 and wycenix:armhf come from the same
# repository through multiarch, checked against its signature.
# Needs: 95-signed 96-next-release
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"
[ "$(id -u)" -eq 0 ] || { echo "release test: installing with dpkg needs root; the APT check is skipped"; exit 77; }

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
  { cat "$work/start.log" >&2; fail "the installed $(installed) does not start and close"; }; }

# What a user adds once, from the release: the keyring and the sources file,
# pointed at this server.
serve "$served"
cp "$signed/apt/wycenix.gpg" "$scratch/etc/apt/keyrings/"
sed "s|^URIs: .*|URIs: $served_at/apt|; s|^Signed-By: /|Signed-By: $scratch/|" "$signed/apt/wycenix.sources" \
  >"$scratch/etc/apt/sources.list.d/wycenix.sources"
publish() { rm -rf "$served/apt"; cp -r "$1" "$served/apt"; }

publish "$signed/apt"
apt update || { cat "$work/apt.log" >&2; fail "apt-get update refuses the signed repository"; }
apt install --no-install-recommends wycenix || { cat "$work/apt.log" >&2; fail "apt-get install wycenix failed"; }
[ "$(installed)" = "$version" ] || fail "apt installed wycenix $(installed), not $version"
starts

publish "$next/apt"
alter_byte "$served/apt/dists/stable/InRelease" "Date: "
# apt keeps the lists it had and only warns, unless asked to fail; its words
# for the signature's fault are gpgv's (Debian 12) or sqv's (Debian 13).
if apt update --error-on=any || ! grep -q 'error occurred during the signature verification' "$work/apt.log"; then
  cat "$work/apt.log" >&2
  fail "apt-get update does not refuse an InRelease altered by one byte"
fi
apt upgrade || { cat "$work/apt.log" >&2; fail "apt-get upgrade failed"; }
[ "$(installed)" = "$version" ] || fail "wycenix $(installed) came from a repository whose InRelease was altered"

publish "$next/apt"
apt update || { cat "$work/apt.log" >&2; fail "apt-get update refuses the next release's repository"; }
apt upgrade || { cat "$work/apt.log" >&2; fail "apt-get upgrade failed"; }
[ "$(installed)" = "$raised" ] || fail "apt-get upgrade left wycenix $(installed), not $raised"
starts

mkdir "$work/apt-download"
(cd "$work/apt-download" && apt download wycenix:arm64 wycenix:armhf) ||
  { cat "$work/apt.log" >&2; fail "apt-get download of wycenix:arm64 and wycenix:armhf failed"; }
for arch in arm64 armhf; do # the two that this machine's dpkg does not run
  cmp -s "$work/apt-download/wycenix_${raised}_$arch.deb" "$next/wycenix_${raised}_$arch.deb" ||
    fail "apt fetched no wycenix_${raised}_$arch.deb, or another than the release's"
done
