#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# no_fused_multiply_add.sh OBJDUMP PROGRAM
# The program holds no fused multiply-add instruction (x86-64's FMA, arm64's
# fmadd and fmla, 32-bit ARM's vfma): why, cmake/WycenixOptions.cmake says.
# A target built without the project's options would bring them.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 2 ] || misuse "usage: no_fused_multiply_add.sh OBJDUMP PROGRAM"
objdump=$1 program=$2
listing=$("$objdump" -d --no-show-raw-insn "$program")
# "  4005d0:<TAB>fmadd<TAB>d0, d1, d2, d3": the mnemonic begins the second
# field (x86-64's is followed by a blank, not a tab).
fused=$(awk -F'\t' '{ split($2, word, " ") } word[1] ~ /^(v?fn?m(add|sub)[0-9a-z]*|fml[as]|vfn?m[as])(\..*)?$/' <<<"$listing")
[ -z "$fused" ] || fail "fused multiply-adds in $program:"$'\n'"$fused"
echo "no fused multiply-add among $(grep -c $'^ *[0-9a-f]*:\t' <<<"$listing") instructions of $program"
