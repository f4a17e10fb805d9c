#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A version is published once (docs/releasing.md): when the previous release
# is this version's own, made again from its commit, each artifact it
# published is carried over in place of the one just built, before the bill
# of materials sums them. The repositories' stages keep its packages and
# signatures the same way.
# Needs: 10-source-archive 20-linux-packages 30-windows 40-site
# Leaves: out/'s artifacts as published, for every stage after it.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

[ -n "$previous" ] || exit 0
made=$(cd "$out" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort) || fail "could not list $out"
while IFS= read -r artifact; do
  carry_published "$artifact"
done <<<"$made"
