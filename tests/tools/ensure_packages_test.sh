#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# ensure_packages_test.sh ENSURE_PACKAGES
# What ensure-packages --check calls installed, on a machine whose package
# database is a table of this test's own: a dpkg and a dpkg-query that read
# it stand first on PATH. Multiarch is the point: a library installed for
# two architectures, a package installed for a foreign one only, an
# arch-independent one asked for by architecture.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: ensure_packages_test.sh ENSURE_PACKAGES" >&2; exit 2; }
ensure_packages=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# NAME ARCHITECTURE STATUS, as dpkg would answer for an amd64 machine with
# arm64 added.
cat >"$work/database" <<'TABLE'
libc6 amd64 installed
libc6 arm64 installed
qt6ct arm64 installed
fonts-liberation all installed
oldtool amd64 config-files
TABLE
mkdir "$work/bin"
cat >"$work/bin/dpkg" <<'STUB'
#!/usr/bin/env bash
case "$1" in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) echo arm64 ;;
*) exit 2 ;;
esac
STUB
# dpkg-query -W -f=FORMAT NAME, for the one format ensure-packages asks for.
cat >"$work/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
[ "\$1 \$2" = '-W -f=\${Architecture} \${db:Status-Status}\n' ] || { echo "unexpected query: \$*" >&2; exit 2; }
awk -v name="\$3" '\$1 == name { print \$2, \$3; found = 1 } END { exit !found }' "$work/database"
STUB
chmod +x "$work/bin/dpkg" "$work/bin/dpkg-query"

failures=0
# ASKED | WANTED STATUS | WANTED OUTPUT (the missing ones)
while IFS='|' read -r asked status output; do
  [ -n "$asked" ] || continue
  got_status=0
  got=$(PATH="$work/bin:$PATH" "$ensure_packages" --check $asked 2>&1) || got_status=$?
  if [ "$got_status" != "$status" ] || [ "$got" != "$output" ]; then
    echo "FAIL ensure-packages --check $asked: status $got_status, said '$got'; wanted $status, '$output'" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
libc6|0|
libc6:amd64 libc6:arm64|0|
libc6:armhf|1|libc6:armhf
qt6ct|1|qt6ct
qt6ct:arm64|0|
fonts-liberation fonts-liberation:armhf|0|
oldtool|1|oldtool
nosuchpackage|1|nosuchpackage
libc6 qt6ct fonts-liberation:arm64 nosuchpackage|1|qt6ct nosuchpackage
CASES
[ "$failures" -eq 0 ] || exit 1
echo "ensure-packages tells each architecture's packages apart"
