#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The ARM packages installed through multiarch beside this machine's
# libraries and used under QEMU; the native one is installed and used by
# the package test of the build.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

for line in "${linux_arches[@]}"; do
  read -r deb_arch _ _ _ _ qemu <<<"$line"
  [ "$qemu" != - ] || continue
  emulator=$(command -v "$qemu-static" || command -v "$qemu") || fail "no $qemu to run the $deb_arch program"
  status=0
  "$root/tests/packaging/deb_test.sh" "$dist/wycenix_${version}_$deb_arch.deb" "$root/harness/with-desktop" \
    "$root/tests/app/session.sh" "$points" "$emulator" -L / >"$work/deb-$deb_arch.log" 2>&1 || status=$?
  case $status in
  0) ;;
  77) echo "release test: not as root: the $deb_arch package was not installed" ;;
  *) cat "$work/deb-$deb_arch.log" >&2; fail "the $deb_arch package failed its installed session" ;;
  esac
done
