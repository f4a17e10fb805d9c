#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# release_test.sh CLICK_POINTS   (make release-test)
# Makes a release of the commit checked out, as a user would from a clone,
# and checks every artifact: sums, the source archive against the commit,
# the packages' contents and architectures, the ARM packages installed and
# used (a session clicking CLICK_POINTS, webcases --click-points), the
# licence notices, the bill of materials; builds
# the program from the source archive; makes a second release in another
# folder and compares the sums; then signs a release with throwaway keys and
# verifies it, the uninstaller that a silent install leaves included.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: release_test.sh CLICK_POINTS" >&2; exit 2; }
points=$(realpath "$1")
[ -s "$points" ] || { echo "release test: no click points in $1" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
tests=$root/tests/release
work=$(mktemp -d /tmp/wycenix-release-test.XXXXXX)
export GNUPGHOME=$work/gnupg
cleanup() {
  [ -d "$GNUPGHOME" ] && gpgconf --kill all 2>/dev/null
  if [ -s "$work/wine/wineserver.pid" ] || [ -d "$work/wine/prefix" ]; then
    WINEPREFIX=$work/wine/prefix wineserver -k 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "release test: $*" >&2; exit 1; }
step() { echo "release test: $*"; }

# The commit under test in two clones, at folders of different depth.
a=$work/a/wycenix
b=$work/another/folder/wycenix
git clone -q --no-hardlinks "$root" "$a"
git clone -q --no-hardlinks "$root" "$b"

release() { # CLONE LOG [VAR=VALUE...]
  local clone=$1 log=$2
  shift 2
  (cd "$clone" && env "$@" tools/release >"$log" 2>&1) || { tail -n 40 "$log" >&2; fail "make release failed in $clone"; }
}

step "a release in $a"
release "$a" "$work/a.log"
dist=$a/dist
# The version, as the release's own configure wrote it.
# shellcheck source=/dev/null
. "$a/build-release/linux/identity.sh"
version=$WYCENIX_VERSION
grep -q "unsigned: no WYCENIX_GPG_KEY" "$work/a.log" || fail "an unsigned release does not say so"

# Each Linux architecture: its Debian name, its RPM name, what readelf says
# of the program inside (its class, its machine, and a flag it must carry:
# 32-bit ARM's floating-point ABI, or "-"), and the QEMU that runs it here
# ("-" for this machine's own).
linux_arches=(
  "amd64 x86_64 ELF64 X86-64 - -"
  "arm64 aarch64 ELF64 AArch64 - qemu-aarch64"
  "armhf armv7hl ELF32 ARM hard-float qemu-arm"
)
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

step "the source archive is the commit"
diff <(tar -tzf "$dist/wycenix-$version.tar.gz" | grep -v '/$' | sed "s#^wycenix-$version/##" | sort) \
  <(git -C "$a" ls-files | sort) || fail "the source archive is not the commit's tracked files"

step "the Linux packages"
for line in "${linux_arches[@]}"; do
  read -r deb_arch rpm_arch elf_class machine flag _ <<<"$line"
  deb=$dist/wycenix_${version}_$deb_arch.deb
  rpm=$dist/wycenix-$version-1.$rpm_arch.rpm
  # Listings are read whole: grep -q would stop reading and break the pipe.
  deb_files=$(dpkg-deb -c "$deb")
  rpm_files=$(rpm -qlp "$rpm")
  rpm_requires=$(rpm -qp --requires "$rpm")
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$deb_arch" ] || fail "$deb is not for $deb_arch"
  [ "$(rpm -qp --queryformat '%{ARCH}' "$rpm")" = "$rpm_arch" ] || fail "$rpm is not for $rpm_arch"
  grep -q ' \./usr/bin/wycenix$' <<<"$deb_files" || fail "$deb has no /usr/bin/wycenix"
  grep -qx /usr/bin/wycenix <<<"$rpm_files" || fail "$rpm has no /usr/bin/wycenix"
  grep -q '^libQt6Widgets\.so\.6' <<<"$rpm_requires" || fail "$rpm does not require Qt 6"
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "$deb does not recommend Qt's translations"
  [ "$(rpm -qp --recommends "$rpm")" = qt6-qttranslations ] || fail "$rpm does not recommend Qt's translations"
  [ "$(rpm -qp --queryformat '%{PREFIXES}' "$rpm")" = "(none)" ] || fail "$rpm is relocatable"
  (cd "$work" && rpmlint --config "$root/packaging/rpmlint.toml" "$rpm") >"$work/rpmlint.log" 2>&1 ||
    { cat "$work/rpmlint.log" >&2; fail "rpmlint reports errors in $rpm"; }
  grep -q " 0 errors, 0 warnings" "$work/rpmlint.log" || { cat "$work/rpmlint.log" >&2; fail "rpmlint warns of $rpm"; }
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings in $deb"; }
  # The program in each package is built for the package's machine.
  dpkg-deb -x "$deb" "$work/deb-$deb_arch"
  rpmroot=$work/rpmroot-$rpm_arch
  rpm --root "$rpmroot" --initdb
  rpm --root "$rpmroot" -i --nodeps --ignorearch "$rpm" 2>"$work/rpm.log" ||
    { cat "$work/rpm.log" >&2; fail "$rpm does not install"; }
  for program in "$work/deb-$deb_arch/usr/bin/wycenix" "$rpmroot/usr/bin/wycenix"; do
    [ -x "$program" ] || fail "$program is not there"
    header=$(readelf -h "$program")
    grep -Eq "^ *Class: *$elf_class\$" <<<"$header" && grep -Eq "^ *Machine: *(.* )?$machine\$" <<<"$header" &&
      { [ "$flag" = - ] || grep -Eq "^ *Flags: .*$flag" <<<"$header"; } ||
      fail "$program is not $elf_class $machine $flag: $header"
  done
done

# The native package is installed and used by the package test of the
# build; these are the other architectures', beside this machine's libraries.
step "the ARM packages, installed through multiarch and used under QEMU"
for line in "${linux_arches[@]}"; do
  read -r deb_arch _ _ _ _ qemu <<<"$line"
  [ "$qemu" != - ] || continue
  emulator=$(command -v "$qemu-static" || command -v "$qemu") || fail "no $qemu to run the $deb_arch program"
  status=0
  "$root/tests/packaging/deb_test.sh" "$dist/wycenix_${version}_$deb_arch.deb" "$root/harness/with-desktop" \
    "$root/tests/app/session.sh" "$points" "$emulator" -L / >"$work/deb-$deb_arch.log" 2>&1 || status=$?
  case $status in
  0) ;;
  77) step "not as root: the $deb_arch package was not installed" ;;
  *) cat "$work/deb-$deb_arch.log" >&2; fail "the $deb_arch package failed its installed session" ;;
  esac
done

step "licence notices"
unzip -q "$dist/wycenix-$version-win64.zip" -d "$work/portable"
[ "$(ls "$work/portable")" = "wycenix-$version-win64" ] || fail "the Windows zip does not unpack into one folder"
unzip -q "$dist/wycenix-$version-web.zip" -d "$work/site"
[ "$(ls "$work/site")" = "wycenix-$version-web" ] || fail "the site zip does not unpack into one folder"
portable=$work/portable/wycenix-$version-win64
site=$work/site/wycenix-$version-web
# Beside the program, the project's licence and each linked library's, copied
# from Debian's own files.
check_notices() { # FOLDER NOTICE=DEBIAN_FILE...
  local folder=$1
  shift
  cmp -s "$folder/LICENSE.txt" "$root/LICENSE" || fail "$folder has not the project's LICENSE.txt"
  for pair in "$@"; do
    cmp -s "$folder/licenses/${pair%%=*}" "${pair#*=}" || fail "$folder/licenses/${pair%%=*} is not ${pair#*=}"
  done
}
check_notices "$portable" mingw-w64.txt=/usr/share/doc/mingw-w64-x86-64-dev/copyright \
  gcc.txt=/usr/share/doc/gcc-mingw-w64-base/copyright
for component in "MinGW-w64 runtime" "MinGW-w64 winpthreads" "libstdc++" "libgcc"; do
  grep -qx "$component" "$portable/licenses/README.txt" || fail "the exe's notices do not name $component"
done
check_notices "$site" musl.txt=/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT \
  emscripten.txt=/usr/share/doc/emscripten/copyright
for component in musl "libc++" "libc++abi" Emscripten; do
  grep -qx "$component" "$site/licenses/README.txt" || fail "the site's notices do not name $component"
done
[[ "$(head -n 5 "$site/wycenix.js")" == *"SPDX-License-Identifier: MIT"* ]] ||
  fail "wycenix.js lost emscripten's licence header"
grep -q ' \./usr/share/doc/wycenix/copyright$' <<<"$deb_files" || fail "the .deb has no copyright file"

step "the bill of materials"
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

step "the program builds and installs from the source archive alone"
mkdir "$work/unpacked"
tar -xzf "$dist/wycenix-$version.tar.gz" -C "$work/unpacked"
src=$work/unpacked/wycenix-$version
[ ! -e "$src/.git" ] || fail "the source archive holds .git"
# As a packager does, with no option: the program and what is installed with
# it, and a summary of the parts left out.
cmake -S "$src" -B "$work/unpacked-build" -G Ninja >"$work/unpacked.log" 2>&1 &&
  cmake --build "$work/unpacked-build" >>"$work/unpacked.log" 2>&1 &&
  DESTDIR=$work/unpacked-install cmake --install "$work/unpacked-build" >>"$work/unpacked.log" 2>&1 ||
  { tail -n 30 "$work/unpacked.log" >&2; fail "the unpacked source archive does not build and install"; }
[ -x "$work/unpacked-install/usr/local/bin/wycenix" ] || fail "no program installed from the source archive"
grep -q "^ \* Tests, every suite" "$work/unpacked.log" || { cat "$work/unpacked.log" >&2; fail "the configure does not say the tests are left out"; }
# A packager's compiler may warn of more than ours: warnings do not stop the build.
if grep -q -- "-Werror" "$work/unpacked-build/build.ninja"; then fail "a plain build of the source archive stops at warnings"; fi
# Nor does it compile any of the tests or their harness.
test_code=$(ninja -C "$work/unpacked-build" -t deps | grep -E "^ +$src/(tests|harness)/" | sort -u || true)
[ -z "$test_code" ] || fail "a plain build of the source archive compiles test code: $test_code"

step "a changed work tree is refused"
touch "$a/uncommitted"
if (cd "$a" && tools/release >"$work/dirty.log" 2>&1); then fail "a release was made from a work tree with changes"; fi
grep -q "uncommitted changes" "$work/dirty.log" || { cat "$work/dirty.log" >&2; fail "the refusal does not say why"; }
rm "$a/uncommitted"

step "a dist that is no folder of its own is refused, and left as it was"
for taken in "$a" "$a/calc" "$work"; do
  before=$(ls -A "$taken")
  if (cd "$a" && WYCENIX_DIST=$taken tools/release >"$work/taken.log" 2>&1); then fail "a release replaced $taken"; fi
  grep -q "WYCENIX_DIST=$taken" "$work/taken.log" || { cat "$work/taken.log" >&2; fail "the refusal of $taken does not say why"; }
  [ "$(ls -A "$taken")" = "$before" ] || fail "a refused release changed $taken"
done

# As another builder's machine would differ (Debian's reprotest varies the
# same): Polish, in a time zone far from UTC, under a umask that gives the
# group write rights, which the archives would keep if the release did not set
# its own, and with a home of its own.
step "a second release, in $b: Polish, another time zone, umask 0002, another home"
mkdir "$work/home"
(umask 0002 && release "$b" "$work/b.log" LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 LANGUAGE=pl TZ=Pacific/Chatham \
  HOME="$work/home")
diff "$dist/SHA256SUMS" "$b/dist/SHA256SUMS" || fail "two releases of one commit differ"

step "a signed release"
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key "Wycenix test <release-test@wycenix.invalid>" ed25519 sign 1d
fingerprint=$(gpg --batch --with-colons --list-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')
gpg --batch --export "$fingerprint" >"$work/public.gpg"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Wycenix test" -keyout "$work/key.pem" \
  -out "$work/cert.pem" 2>/dev/null
signed=$work/signed
release "$b" "$work/c.log" WYCENIX_DIST="$signed" WYCENIX_GPG_KEY="$fingerprint" \
  WYCENIX_CODESIGN_CERT="$work/cert.pem" WYCENIX_CODESIGN_KEY="$work/key.pem"
(cd "$signed" && sha256sum --quiet -c SHA256SUMS) || fail "the signed release's sums do not match"
gpgv --keyring "$work/public.gpg" "$signed/SHA256SUMS.asc" "$signed/SHA256SUMS" 2>/dev/null ||
  fail "gpgv rejects SHA256SUMS.asc"
cp "$signed/SHA256SUMS" "$work/tampered"
printf '%s' "$(head -c 1 "$work/tampered" | tr '0-9a-f' '1-9a-f0')" | dd of="$work/tampered" bs=1 count=1 conv=notrunc 2>/dev/null
if gpgv --keyring "$work/public.gpg" "$signed/SHA256SUMS.asc" "$work/tampered" 2>/dev/null; then
  fail "gpgv accepts the signature over a changed SHA256SUMS"
fi
unzip -q "$signed/wycenix-$version-win64.zip" -d "$work/signed-portable"
signed_exe=$work/signed-portable/wycenix-$version-win64/wycenix.exe
verify() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 || { cat "$work/verify.log" >&2; fail "$1 does not verify"; }; }
verify "$signed_exe"
verify "$signed/wycenix-$version-win64.exe"
osslsigncode remove-signature -in "$signed_exe" -out "$work/unsigned.exe" >/dev/null
cmp "$work/unsigned.exe" "$portable/wycenix.exe" || fail "the signed exe, its signature removed, is not the unsigned one"

step "the signed installer, installed silently under Wine"
wine_state=$work/wine
"$root/harness/with-desktop" "$root/harness/wine-run" "$wine_state" "$signed/wycenix-$version-win64.exe" /S \
  >"$work/wine.log" 2>&1 || { cat "$work/wine.log" >&2; fail "the installer failed"; }
WINEPREFIX=$wine_state/prefix timeout 120 wineserver -w
installed="$wine_state/prefix/drive_c/Program Files/Wycenix"
verify "$installed/wycenix.exe"
verify "$installed/Uninstall.exe"
check_notices "$installed" mingw-w64.txt=/usr/share/doc/mingw-w64-x86-64-dev/copyright \
  gcc.txt=/usr/share/doc/gcc-mingw-w64-base/copyright

echo "release test: $(ls "$dist" | wc -l) files, the same from two folders; signed, they verify"
