#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A release is refused from a work tree with changes, and into a folder that
# is not its own, which is left as it was.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

touch "$a/uncommitted"
if (cd "$a" && tools/release >"$work/dirty.log" 2>&1); then fail "a release was made from a work tree with changes"; fi
grep -q "uncommitted changes" "$work/dirty.log" || { cat "$work/dirty.log" >&2; fail "the refusal does not say why"; }
rm "$a/uncommitted"

# A dist that is no folder of its own is refused, and left as it was.
for taken in "$a" "$a/calc" "$work"; do
  before=$(ls -A "$taken")
  if (cd "$a" && WYCENIX_DIST=$taken tools/release >"$work/taken.log" 2>&1); then fail "a release replaced $taken"; fi
  grep -q "WYCENIX_DIST=$taken" "$work/taken.log" || { cat "$work/taken.log" >&2; fail "the refusal of $taken does not say why"; }
  [ "$(ls -A "$taken")" = "$before" ] || fail "a refused release changed $taken"
done
