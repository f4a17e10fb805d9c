#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# clean_test.sh CLEAN
# What tools/clean removes and what it leaves: a folder with a folder of the
# same file system bound inside it (as a killed chroot run leaves /dev) is
# kept whole, and so are the bound folder's files; the others go, odd names
# and a link to a folder of someone else's included, written with or
# without a trailing slash. Runs in a mount namespace of its own (a user
# namespace where not root), so that no mount outlives it; skipped where
# the kernel allows neither.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 1 ] || misuse "usage: clean_test.sh CLEAN"
clean=$(realpath "$1")
in_mount_namespace "$@"

work=$(mktemp -d)
trap 'umount -R "$work/tree/build-distro/trixie/dev" 2>/dev/null || true; rm -rf --one-file-system "$work"' EXIT

mkdir -p "$work/tree/build-distro/trixie/dev" "$work/tree/build" "$work/tree/build web" "$work/tree/-n" \
  "$work/someone-elses" "$work/someone-elses-too" "$work/mounted"
touch "$work/tree/build/a" "$work/tree/build web/b" "$work/tree/-n/c" "$work/someone-elses/keep" \
  "$work/someone-elses-too/keep" "$work/mounted/keep" "$work/tree/build-distro/trixie/log"
ln -s "$work/someone-elses" "$work/tree/dist"
ln -s "$work/someone-elses-too" "$work/tree/dist-too"
mount --bind "$work/mounted" "$work/tree/build-distro/trixie/dev"

cd "$work/tree"
status=0
said=$("$clean" build "build web" -n dist dist-too// build-distro never-made 2>&1) || status=$?

kept_whole() {
  [ "$status" -eq 1 ] || fail "exit status $status with a folder kept, not 1"
  [[ $said == *"build-distro is kept"* && $said == *"$work/tree/build-distro/trixie/dev"* ]] ||
    fail "did not name the folder kept and what is mounted in it: $said"
  [ -e "$work/mounted/keep" ] || fail "removed a file of the folder bound inside build-distro"
  [ -e build-distro/trixie/log ] || fail "removed part of the folder it said it kept"
}
test_case "a folder with a mount inside is kept whole, and said" kept_whole

others_gone() {
  for gone in build "build web" -n dist dist-too; do
    [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "left $gone"
  done
  [ -e "$work/someone-elses/keep" ] || fail "followed the link dist into a folder not ours"
  [ -e "$work/someone-elses-too/keep" ] || fail "followed the link written dist-too// into a folder not ours"
}
test_case "the others go, a link as a link whatever follows its name" others_gone

unmounted() {
  umount "$work/tree/build-distro/trixie/dev"
  local status=0 said
  said=$("$clean" build-distro 2>&1) || status=$?
  [ "$status" -eq 0 ] && [ ! -e build-distro ] ||
    fail "kept build-distro once nothing was mounted in it (status $status): $said"
  [ -e "$work/mounted/keep" ] || fail "removed the once-bound folder's own files"
}
test_case "once nothing is mounted in it, the folder goes, and what was bound stays" unmounted

test_done
