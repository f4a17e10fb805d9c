#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The source archive is the commit's tracked files under one top folder.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

diff <(tar -tzf "$dist/wycenix-$version.tar.gz" | grep -v '/$' | sed "s#^wycenix-$version/##" | sort) \
  <(git -C "$a" ls-files | sort) || fail "the source archive is not the commit's tracked files"
