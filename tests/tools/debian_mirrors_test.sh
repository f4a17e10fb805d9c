#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# debian_mirrors_test.sh DEBIAN_MIRRORS
# Which archives debian-mirrors finds in apt's sources, on a machine whose
# apt configuration is this test's own (APT_CONFIG): deb822 and one-line
# files, a mirror of one's own, other repositories beside Debian's, and
# sources that lack the security archive.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 1 ] || misuse "usage: debian_mirrors_test.sh DEBIAN_MIRRORS"
debian_mirrors=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A machine whose apt reads only the sources written into DIR/etc.
machine() { # DIR
  mkdir -p "$1/etc/apt.conf.d" "$1/etc/preferences.d" "$1/etc/sources.list.d" "$1/lists/partial"
  printf 'Dir::Etc "%s/etc";\nDir::State::Lists "%s/lists";\n' "$1" "$1" >"$1/apt.conf"
}

# debian-mirrors bookworm on the machine in $work/NAME: its status and what
# it prints, and a word its error must hold.
answers() { # NAME STATUS OUTPUT [ERROR_WORDS]
  local name=$1 want_status=$2 want=$3 got status=0
  got=$(APT_CONFIG=$work/$name/apt.conf "$debian_mirrors" bookworm 2>"$work/$name.err") || status=$?
  [ "$status" -eq "$want_status" ] && [ "$got" = "$want" ] ||
    fail "status $status, printed [$got] ($(cat "$work/$name.err")); wanted status $want_status, [$want]"
  [ -z "${4:-}" ] || grep -qF "$4" "$work/$name.err" || fail "the message does not say \"$4\": $(cat "$work/$name.err")"
}
check() { test_case "$1" answers "$@"; }

# A deb822 file with the machine's own mirror, sources beside binaries, and
# another repository first in the one-line list.
machine "$work/deb822"
cat >"$work/deb822/etc/sources.list.d/debian.sources" <<'SOURCES'
Types: deb deb-src
URIs: http://mirror.example.test/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example.test/debian-security/
Suites: bookworm-security
Components: main
SOURCES
echo 'deb [arch=amd64] https://other.example.test/apt nodistro main' >"$work/deb822/etc/sources.list"
check deb822 0 "http://mirror.example.test/debian
http://mirror.example.test/debian-security"

# The one-line format alone, through a local cache.
machine "$work/one-line"
cat >"$work/one-line/etc/sources.list" <<'LIST'
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://cache.example.test:3142/debian bookworm main
deb http://cache.example.test:3142/security bookworm-security main
LIST
check one-line 0 "http://cache.example.test:3142/debian
http://cache.example.test:3142/security"

# Another release's sources only: nothing for bookworm.
machine "$work/other-release"
echo 'deb http://mirror.example.test/debian trixie main' >"$work/other-release/etc/sources.list"
check other-release 1 ""

# No security archive: said, and no half answer.
machine "$work/no-security"
echo 'deb http://mirror.example.test/debian bookworm main' >"$work/no-security/etc/sources.list"
check no-security 1 "" "no bookworm-security"

test_done
