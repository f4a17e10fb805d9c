#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The source archive is the commit: it names it, and holds its tracked
# files under one top folder, each with the commit's bytes and, for the
# scripts, its executable bit, as git itself checks them out.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

archive=$dist/wycenix-$version.tar.gz
commit=$(git -C "$a" rev-parse HEAD)
# git reads the archive's first block alone, so gzip may end on a broken pipe.
named=$({ gzip -dc "$archive" 2>/dev/null || true; } | git get-tar-commit-id) || named=""
[ "$named" = "$commit" ] || fail "the source archive names commit ${named:-none}, not $commit"
mkdir "$work/archive" "$work/checkout"
tar -xzf "$archive" -C "$work/archive"
[ "$(ls -A "$work/archive")" = "wycenix-$version" ] || fail "the source archive does not unpack into wycenix-$version alone"
# Through an index of its own, so that the clone's stays as it is.
GIT_INDEX_FILE=$work/checkout.index git -C "$a" read-tree "$commit"
GIT_INDEX_FILE=$work/checkout.index git -C "$a" checkout-index -a --prefix="$work/checkout/"
diff -r --no-dereference "$work/checkout" "$work/archive/wycenix-$version" >&2 ||
  fail "the source archive is not the commit's files (above: < the commit's, > the archive's)"
executables() { (cd "$1" && find . -type f -perm -u+x | LC_ALL=C sort); }
diff <(executables "$work/checkout") <(executables "$work/archive/wycenix-$version") >&2 ||
  fail "the source archive's executable files are not the commit's (above)"
