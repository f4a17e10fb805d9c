#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A release is refused from a work tree with changes, and into a folder that
# is not its own, which is left as it was: the repository, one of its
# sources, one that holds the repository, and a downloads folder that holds
# a SHA256SUMS among files and folders it does not list.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

touch "$a/uncommitted"
if (cd "$a" && tools/release >"$work/dirty.log" 2>&1); then fail "a release was made from a work tree with changes"; fi
grep -q "uncommitted changes" "$work/dirty.log" || { cat "$work/dirty.log" >&2; fail "the refusal does not say why"; }
rm "$a/uncommitted"

downloads=$work/downloads
mkdir -p "$downloads/photos"
echo "a file it sums" >"$downloads/summed.txt"
echo "a file it does not" >"$downloads/unsummed.txt"
echo "a photo" >"$downloads/photos/holiday.jpg"
(cd "$downloads" && sha256sum summed.txt >SHA256SUMS)

# Every file and folder under one, with its size and time, but for the
# refusal's own log.
listing() { find "$1" ! -path "$work/taken.log" -printf '%P %s %T@\n' | LC_ALL=C sort; }

# A dist that is no folder of its own is refused, and left as it was.
for taken in "$a" "$a/calc" "$work" "$downloads"; do
  before=$(listing "$taken")
  if (cd "$a" && WYCENIX_DIST=$taken tools/release >"$work/taken.log" 2>&1); then fail "a release replaced $taken"; fi
  grep -q "WYCENIX_DIST=$taken" "$work/taken.log" || { cat "$work/taken.log" >&2; fail "the refusal of $taken does not say why"; }
  [ "$(listing "$taken")" = "$before" ] || fail "a refused release changed $taken"
done
