#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# format_test.sh SOURCE_DIR CLANG_FORMAT
# Every C++ source is as .clang-format writes it; prints what differs.
set -euo pipefail
source=$1 clang_format=$2
cd "$source"
mapfile -d '' files < <(find calc ui app tests bench packaging tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources found under $source" >&2; exit 1; }
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
