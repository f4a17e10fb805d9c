#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# format_test.sh SOURCE_DIR CLANG_FORMAT
# Every C++ source is as .clang-format writes it; prints what differs. The
# sources are what git tracks, so a new folder is checked without being named.
set -euo pipefail
# shellcheck source=../harness/lib.sh
. "$(dirname "$0")/../harness/lib.sh"
[ $# -eq 2 ] || misuse "usage: format_test.sh SOURCE_DIR CLANG_FORMAT"
source=$1 clang_format=$2
cd "$source"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  fail "$source is not a git work tree: the sources to check are the ones git tracks"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || fail "no C++ sources tracked under $source"
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
