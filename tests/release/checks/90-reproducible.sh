#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A second release in another folder, as another builder's machine would
# differ (Debian's reprotest varies the same): Polish, in a time zone far
# from UTC, under a umask that gives the group write rights, which the
# archives would keep if the release did not set its own, and with a home of
# its own. Its sums are the first's. Its dist holds a copy of the first
# release beforehand, which a release replaces as an earlier one of its own.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

mkdir "$work/home"
cp -r "$dist" "$b/dist"
(umask 0002 && release "$b" "$work/b.log" LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 LANGUAGE=pl TZ=Pacific/Chatham \
  HOME="$work/home")
diff "$dist/SHA256SUMS" "$b/dist/SHA256SUMS" || fail "two releases of one commit differ"
