#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# deb_test.sh BUILD_DIR|DEB WITH_DESKTOP SESSION_SCRIPT CLICK_POINTS [EMULATOR...]
# Builds the Debian package from the build tree (or takes the one given), has
# lintian check it, installs it, runs the installed program through a whole
# session (through EMULATOR when it is another architecture's), removes the
# package and checks that nothing of it is left. Installing needs root: as
# another user the test is skipped, which fails under CI. Another
# program installing packages meanwhile holds dpkg's lock; the test waits
# for it, up to two minutes.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -ge 4 ] || misuse "usage: deb_test.sh BUILD_DIR|DEB WITH_DESKTOP SESSION_SCRIPT CLICK_POINTS [EMULATOR...]"
build=$1 with_desktop=$2 session=$3 points=$4
shift 4
emulator=("$@")
require_root "installing a package"
work=$(mktemp -d)
installed=no
lock_wait=120
# apt-get, waiting for dpkg's lock rather than failing at once when another
# package manager holds it; says so when it never came free.
apt_get() {
  if ! apt-get -y -q -o DPkg::Lock::Timeout=$lock_wait "$@" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    if grep -q 'Could not get lock' "$work/apt.log"; then
      echo "dpkg's lock stayed held by another program for $lock_wait s" >&2
    fi
    return 1
  fi
}
cleanup() {
  [ "$installed" = yes ] && apt_get remove wycenix
  rm -rf "$work"
}
trap cleanup EXIT

if [[ $build == *.deb ]]; then
  deb=$(realpath "$build")
else
  # Under a umask that lets the group write, as many desktops set: what is
  # installed must not say so.
  (umask 0002 && cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) ||
    fail_showing "$work/cpack.log" "cpack failed"
  deb=$(ls "$work"/wycenix_*.deb)
fi
wrong_modes=$(dpkg-deb -c "$deb" | awk '($1 ~ /^d/ && $1 != "drwxr-xr-x") || ($1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x")')
[ -z "$wrong_modes" ] || fail "files and folders with other modes than 644, 755:"$'\n'"$wrong_modes"
lintian --fail-on error "$deb" || fail "lintian reports errors"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
  fail "the package does not recommend Qt's translations"

! dpkg -s wycenix >/dev/null 2>&1 || fail "a wycenix package is installed already; not touching it"
installed=yes
apt_get install --no-install-recommends "$deb"
for path in /usr/bin/wycenix /usr/share/applications/pl.wycenix.Wycenix.desktop \
            /usr/share/metainfo/pl.wycenix.Wycenix.metainfo.xml \
            /usr/share/icons/hicolor/32x32/apps/pl.wycenix.Wycenix.png \
            /usr/share/icons/hicolor/256x256/apps/pl.wycenix.Wycenix.png; do
  [ -e "$path" ] || fail "not installed: $path"
done
"$with_desktop" "$session" "$points" "${emulator[@]}" /usr/bin/wycenix

files=$(dpkg -L wycenix | grep -v '/$')
apt_get remove wycenix
installed=no
dpkg -s wycenix >/dev/null 2>&1 && fail "the package is still installed"
left=""
for path in $files; do
  [ ! -f "$path" ] || left+=" $path"
done
[ -z "$left" ] || fail "left behind:$left"
echo "package built, lintian-clean, installed, used, removed cleanly"
