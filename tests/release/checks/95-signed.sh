#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A release signed with throwaway keys: its signature verifies and fails
# on a changed SHA256SUMS, the Windows programs verify and are the unsigned
# ones with their signatures removed, and the installer, run silently under
# Wine, installs signed programs and leaves a signed uninstaller (which stay
# installed for 99-windows-upgrade).
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key "Wycenix test <release-test@wycenix.invalid>" ed25519 sign 1d
fingerprint=$(release_key)
gpg --batch --export "$fingerprint" >"$work/public.gpg"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Wycenix test" -keyout "$work/key.pem" \
  -out "$work/cert.pem" 2>/dev/null
release "$b" "$work/c.log" WYCENIX_DIST="$signed" WYCENIX_GPG_KEY="$fingerprint" \
  WYCENIX_CODESIGN_CERT="$work/cert.pem" WYCENIX_CODESIGN_KEY="$work/key.pem"
(cd "$signed" && sha256sum --quiet -c SHA256SUMS) || fail "the signed release's sums do not match"
# As docs/releasing.md has a user verify it: with the key the release ships.
(cd "$signed" && gpgv --keyring ./apt/wycenix.gpg SHA256SUMS.asc SHA256SUMS 2>/dev/null) ||
  fail "gpgv rejects SHA256SUMS.asc with the release's own apt/wycenix.gpg"
gpgv --keyring "$work/public.gpg" "$signed/SHA256SUMS.asc" "$signed/SHA256SUMS" 2>/dev/null ||
  fail "gpgv rejects SHA256SUMS.asc"
cp "$signed/SHA256SUMS" "$work/tampered"
alter_byte "$work/tampered" '[0-9a-f]'
if gpgv --keyring "$work/public.gpg" "$signed/SHA256SUMS.asc" "$work/tampered" 2>/dev/null; then
  fail "gpgv accepts the signature over a changed SHA256SUMS"
fi
unzip -q "$signed/wycenix-$version-win64.zip" -d "$work/signed-portable"
signed_exe=$work/signed-portable/wycenix-$version-win64/wycenix.exe
verify() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 || fail_showing "$work/verify.log" "$1 does not verify"; }
verify "$signed_exe"
verify "$signed/wycenix-$version-win64.exe"
osslsigncode remove-signature -in "$signed_exe" -out "$work/unsigned.exe" >/dev/null
unzip -q "$dist/wycenix-$version-win64.zip" -d "$work/unsigned-portable"
cmp "$work/unsigned.exe" "$work/unsigned-portable/wycenix-$version-win64/wycenix.exe" || fail "the signed exe, its signature removed, is not the unsigned one"

# The installer, run silently under Wine.
wine_state=$work/wine
"$root/harness/with-desktop" "$root/harness/wine-run" "$wine_state" "$signed/wycenix-$version-win64.exe" /S \
  >"$work/wine.log" 2>&1 || fail_showing "$work/wine.log" "the installer failed"
WINEPREFIX=$wine_state/prefix timeout 120 wineserver -w
installed="$wine_state/prefix/drive_c/Program Files/Wycenix"
verify "$installed/wycenix.exe"
verify "$installed/Uninstall.exe"
check_windows_notices "$installed"
