#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The web site as a zip, ready for any static host.
# Needs: 20-linux-packages
# Leaves: the zip in out/; the build's list of the components linked in
# (web/app/linked.components).
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

say "web site"
configure release-web "$work/web" -DWYCENIX_HOST_TOOLS="$host_tools"
build "$work/web"
site=$name-$version-web
cp -r "$work/web/site" "$work/stage/$site"
zip_folder "$work/stage" "$site" "$out/$site.zip"
