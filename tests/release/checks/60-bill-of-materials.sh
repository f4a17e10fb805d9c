#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The bill of materials is valid CycloneDX, names every artifact, and has
# the serial number that the commit gives it.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

cp "$tests/validate_sbom.mjs" "$work/"
# Only the JSON validator is used: not the library's optional XML side
# (libxmljs2, a native module).
"$root/harness/npm-install" "$tests" "$work" --omit=optional || fail "the validator's packages did not install"
node "$work/validate_sbom.mjs" "$dist/wycenix-$version.cdx.json" "$dist" || fail "the bill of materials is not valid"
# Its serial number is the RFC 4122 version 5 UUID of the release's package
# URL and commit, as another implementation makes it.
serial=$(python3 -c 'import sys, uuid; print(f"urn:uuid:{uuid.uuid5(uuid.NAMESPACE_URL, sys.argv[1])}")' \
  "pkg:generic/wycenix@$version?commit=$(git -C "$a" rev-parse HEAD)")
grep -q "\"serialNumber\": \"$serial\"" "$dist/wycenix-$version.cdx.json" ||
  fail "the serial number is not $serial"
