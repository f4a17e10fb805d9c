#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# SHA256SUMS over every file, the repositories' too, so that one signature
# vouches for every byte of dist/; signed when the release's OpenPGP key is
# given.
# Needs: 50-bill-of-materials 60-apt-repository 70-rpm-repository
# Leaves: SHA256SUMS (and its signature) in out/, over all it holds.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

say "sums and signatures"
(cd "$out" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
if [ -n "${WYCENIX_GPG_KEY:-}" ]; then
  sign_once SHA256SUMS SHA256SUMS.asc --armor --detach-sign
fi
