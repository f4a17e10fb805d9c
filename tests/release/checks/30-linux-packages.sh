#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Each architecture's Debian and RPM package: its architecture, its program
# built for that machine, what it requires and recommends, and what lintian
# and rpmlint say of it.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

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
  grep -q ' \./usr/share/doc/wycenix/copyright$' <<<"$deb_files" || fail "$deb has no copyright file"
  grep -q '^libQt6Widgets\.so\.6' <<<"$rpm_requires" || fail "$rpm does not require Qt 6"
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "$deb does not recommend Qt's translations"
  [ "$(rpm -qp --recommends "$rpm")" = qt6-qttranslations ] || fail "$rpm does not recommend Qt's translations"
  [ "$(rpm -qp --queryformat '%{PREFIXES}' "$rpm")" = "(none)" ] || fail "$rpm is relocatable"
  (cd "$work" && rpmlint --config "$root/packaging/rpmlint.toml" "$rpm") >"$work/rpmlint.log" 2>&1 ||
    fail_showing "$work/rpmlint.log" "rpmlint reports errors in $rpm"
  grep -q " 0 errors, 0 warnings" "$work/rpmlint.log" || fail_showing "$work/rpmlint.log" "rpmlint warns of $rpm"
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail_showing "$work/lintian.log" "lintian reports errors or warnings in $deb"
  # The program in each package is built for the package's machine.
  dpkg-deb -x "$deb" "$work/deb-$deb_arch"
  rpmroot=$work/rpmroot-$rpm_arch
  rpm --root "$rpmroot" --initdb
  rpm --root "$rpmroot" -i --nodeps --ignorearch "$rpm" 2>"$work/rpm.log" ||
    fail_showing "$work/rpm.log" "$rpm does not install"
  for program in "$work/deb-$deb_arch/usr/bin/wycenix" "$rpmroot/usr/bin/wycenix"; do
    [ -x "$program" ] || fail "$program is not there"
    header=$(readelf -h "$program")
    grep -Eq "^ *Class: *$elf_class\$" <<<"$header" && grep -Eq "^ *Machine: *(.* )?$machine\$" <<<"$header" &&
      { [ "$flag" = - ] || grep -Eq "^ *Flags: .*$flag" <<<"$header"; } ||
      fail "$program is not $elf_class $machine $flag: $header"
  done
done
