#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The source archive: the commit's tracked files under one top folder.
# Leaves: the archive in out/.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

say "source archive"
git -C "$root" archive --format=tar --prefix="$name-$version/" "$commit" | gzip -9 -n >"$out/$name-$version.tar.gz"
