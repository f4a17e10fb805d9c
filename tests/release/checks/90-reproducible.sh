#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A second release in another clone, as another builder's machine would
# differ (Debian's reprotest varies the same): on a tmpfs, as Debian 13's
# /tmp is, whose folders have other sizes and list their files in another
# order than ext4's; Polish, in a time zone far from UTC, under a umask that
# gives the group write rights, which the archives would keep if the release
# did not set its own, and with a home of its own, into which it writes
# nothing. Its sums are the first's. Its dist holds a copy of the first
# release beforehand, which a release replaces as an earlier one of its own.
# The tmpfs is mounted in a mount namespace of this check's own (a user
# namespace's where not root), so that it goes with the check.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

in_mount_namespace

elsewhere=$work/tmpfs
mkdir "$elsewhere" "$work/home"
mount -t tmpfs -o size=4g,mode=0755 wycenix-release-test "$elsewhere"
[ "$(stat -f -c %T "$elsewhere")" = tmpfs ] || fail "$elsewhere is no tmpfs"
echo "release test: the first release on $(stat -f -c %T "$a"), the second on tmpfs"
c=$elsewhere/wycenix
git clone -q --no-hardlinks "$a" "$c"
cp -r "$dist" "$c/dist"
(umask 0002 && release "$c" "$work/tmpfs.log" LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 LANGUAGE=pl TZ=Pacific/Chatham \
  HOME="$work/home")
diff "$dist/SHA256SUMS" "$c/dist/SHA256SUMS" || fail "two releases of one commit differ"
written=$(find "$work/home" -mindepth 1)
[ -z "$written" ] || fail "the release wrote into its home: $written"
