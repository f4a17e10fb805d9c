#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Windows program, signed before it is packed, its installer and the
# portable zip. The signing scripts run inside CPack, on the staged files
# and on the finished installer.
# Needs: 20-linux-packages
# Leaves: the installer and the zip in out/; the build's list of the
# components linked in (windows/app/linked.components).
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

say "Windows build and packages"
windows_args=(-DWYCENIX_HOST_TOOLS="$host_tools")
if [ -n "${WYCENIX_CODESIGN_CERT:-}" ]; then
  windows_args+=(-DWYCENIX_CODESIGN_CERT="$(realpath "$WYCENIX_CODESIGN_CERT")"
                 -DWYCENIX_CODESIGN_KEY="$(realpath "$WYCENIX_CODESIGN_KEY")")
else
  windows_args+=(-DWYCENIX_CODESIGN_CERT= -DWYCENIX_CODESIGN_KEY=) # none kept from a signed release
fi
configure release-windows "$work/windows" "${windows_args[@]}"
build "$work/windows"
rm -rf "$work/windows/packages"
(cd "$work/windows" && cpack -G NSIS -B "$work/windows/packages" >"$work/windows.cpack.log" 2>&1) ||
  fail_showing "$work/windows.cpack.log" "cpack NSIS failed"
cp "$work/windows/packages/$name-$version-win64.exe" "$out/"
portable=$name-$version-win64
cmake --install "$work/windows" --prefix "$work/stage/$portable" >/dev/null
if [ -n "${WYCENIX_CODESIGN_CERT:-}" ]; then
  "$root/cmake/codesign" "$WYCENIX_CODESIGN_CERT" "$WYCENIX_CODESIGN_KEY" "$work/stage/$portable/$name.exe"
fi
zip_folder "$work/stage" "$portable" "$out/$portable.zip"
