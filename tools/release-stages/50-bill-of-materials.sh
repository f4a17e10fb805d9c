#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What each artifact holds and depends on, read from this machine
# (tools/sbom.mjs): the Windows program's and the site's linked components
# from their builds, the packages' dependencies from the package database.
# Needs: 30-windows 40-site 45-published-artifacts
# Leaves: the bill of materials in out/.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

say "bill of materials"
node "$root/tools/sbom.mjs" --name "$name" --version "$version" --commit "$commit" --epoch "$SOURCE_DATE_EPOCH" \
  --dist "$out" --exe-components "$work/windows/app/linked.components" \
  --site-components "$work/web/app/linked.components" --rpm-database "$work/rpmdb" >"$out/$name-$version.cdx.json"
carry_published "$name-$version.cdx.json"
