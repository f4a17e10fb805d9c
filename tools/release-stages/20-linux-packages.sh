#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Debian and RPM packages for amd64, from the Linux build, and for arm64
# and armhf, built with Debian's cross compilers against each
# architecture's own Qt.
# Leaves: the packages in out/; the Linux build's identity.sh (the name as
# people read it, the downloads address) and the host tools that the
# Windows, web and ARM builds borrow (linux/WycenixHostTools.cmake: the
# icons' and the page's writers).
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

# A Linux build's packages, into out/. The bill of materials reads the
# version of every package a .deb depends on, of the .deb's own
# architecture, from this machine's package database: one missing is said
# now, before the other builds, not at the end.
linux_packages() { # DIR
  local dir=$1 deb arch depends missing
  build "$dir"
  rm -rf "$dir/packages"
  (cd "$dir" && cpack -G "DEB;RPM" -B "$dir/packages" >"$dir.cpack.log" 2>&1) ||
    fail_showing "$dir.cpack.log" "cpack DEB;RPM in $dir failed"
  cp "$dir/packages/$name"_*.deb "$dir/packages/$name"-*.rpm "$out/"
  deb=$(ls "$dir/packages/$name"_*.deb)
  arch=$(dpkg-deb -f "$deb" Architecture)
  depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed "s/^ *//; s/[ (|].*/:$arch/")
  # shellcheck disable=SC2086 # one name a word
  missing=$("$root/tools/ensure-packages" --check $depends) ||
    fail "the $arch .deb depends on packages not installed here: $missing"
}

say "Linux build and packages"
configure release-linux "$work/linux"
# shellcheck source=/dev/null
identity=$(. "$work/linux/identity.sh" && echo "$WYCENIX_PACKAGE $WYCENIX_VERSION")
[ "$identity" = "$name $version" ] || fail "the configure says $identity, not $name $version as project() does"
linux_packages "$work/linux"
for arch in arm64 armhf; do
  say "$arch build and packages"
  configure "release-$arch" "$work/$arch" -DWYCENIX_HOST_TOOLS="$host_tools"
  linux_packages "$work/$arch"
done
