#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The release's files, no more and no fewer, and SHA256SUMS over all of them.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

expected=$(
  echo SHA256SUMS
  for line in "${linux_arches[@]}"; do
    read -r deb_arch rpm_arch _ <<<"$line"
    echo "wycenix_${version}_$deb_arch.deb"
    echo "wycenix-$version-1.$rpm_arch.rpm"
  done
  printf '%s\n' "wycenix-$version-web.zip" "wycenix-$version-win64.exe" "wycenix-$version-win64.zip" \
    "wycenix-$version.cdx.json" "wycenix-$version.tar.gz"
)
expected=$(sort <<<"$expected")
[ "$(cd "$dist" && ls -1 | sort)" = "$expected" ] || fail "dist/ holds $(ls "$dist"), not the release's files"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS fails"
[ "$(cut -c 67- "$dist/SHA256SUMS" | sort)" = "$(echo "$expected" | grep -vx SHA256SUMS)" ] ||
  fail "SHA256SUMS does not cover every other file"
