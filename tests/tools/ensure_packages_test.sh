#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# ensure_packages_test.sh ENSURE_PACKAGES
# What ensure-packages --check calls installed, on a machine whose package
# database is a table of this test's own: a dpkg and a dpkg-query that read
# it stand first on PATH. Multiarch is the point: a library installed for
# two architectures, a package installed for a foreign one only, an
# arch-independent one asked for by architecture. Then what --list makes of
# @LIST, on lists of the test's own beside a copy of ensure-packages (a list
# that is missing, one that takes itself in, a last line without its
# newline, a word the shell would glob), and on the project's own lists
# against a reading of them by awk, which expands nothing.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 1 ] || misuse "usage: ensure_packages_test.sh ENSURE_PACKAGES"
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

# ensure-packages OPTION ASKED, which must end with STATUS and say what
# OUTPUT says (whole, or its start for --list).
answers() { # OPTION ASKED STATUS OUTPUT
  local option=$1 asked=$2 status=$3 output=$4 words got got_status=0
  read -ra words <<<"$asked"
  if [ "$option" = --check ]; then
    got=$(PATH="$work/bin:$PATH" "$ensure_packages" --check "${words[@]}" 2>&1) || got_status=$?
    [ "$got" = "$output" ] || got_status="$got_status, said '$got'"
  else
    got=$(cd "$work/copy" && ./ensure-packages --list "${words[@]}" 2>&1 | tr '\n' ' ') || got_status=$?
    [[ $got == "$output"* ]] || got_status="$got_status, said '$got'"
  fi
  [ "$got_status" = "$status" ] || fail "status $got_status; wanted $status, '$output'"
}
# A case a row: ASKED | WANTED STATUS | WANTED OUTPUT.
rows() { # OPTION
  local asked status output
  while IFS='|' read -r asked status output; do
    [ -z "$asked" ] || test_case "$1 $asked" answers "$1" "$asked" "$status" "$output"
  done
}

# The missing ones.
rows --check <<'CASES'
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

mkdir -p "$work/copy/packages" "$work/harness"
cp "$ensure_packages" "$work/copy/ensure-packages"
# Where the copy finds the shell library, as the tool finds it in the tree.
cp "$(dirname "$ensure_packages")/../harness/lib.sh" "$work/harness/"
# A name the shell's glob would turn into these files' names if it expanded.
touch "$work/copy/libglobbed" "$work/copy/libother"
printf 'alpha\n@inner # a comment\n  beta:arm64   gamma  \n' >"$work/copy/packages/outer"
printf 'delta\nlast-without-newline' >"$work/copy/packages/inner"
printf 'alpha\n@nosuchlist\n' >"$work/copy/packages/takes-missing"
printf 'alpha\n@loop-b\n' >"$work/copy/packages/loop-a"
printf '@loop-a\n' >"$work/copy/packages/loop-b"
printf 'alpha\nlib*\n' >"$work/copy/packages/globbing"
# The names, a line each, or the start of the error.
rows --list <<'CASES'
@outer|0|alpha beta:arm64 delta gamma last-without-newline 
@inner zeta|0|delta last-without-newline zeta 
@takes-missing|2|ensure-packages: no list
@takes-missing alpha|2|ensure-packages: no list
@loop-a|2|ensure-packages: @loop-a takes itself in
@globbing|2|ensure-packages: 'lib*' in @globbing is not a Debian package's name
lib*|2|ensure-packages: 'lib*' is not a Debian package's name
CASES
# --check fails on a missing list before it asks dpkg anything.
check_missing_list() {
  local got
  if got=$(PATH="$work/bin:$PATH" "$work/copy/ensure-packages" --check @takes-missing libc6 2>&1) ||
    [[ $got != "ensure-packages: no list"* ]]; then
    fail "said '$got' and did not fail"
  fi
}
test_case "--check with a missing list inside another" check_missing_list

# Each of the project's lists, read by awk: comments and blanks dropped,
# @LIST taken in, each name as written.
project_lists=$(dirname "$ensure_packages")/packages
reads_whole() { # LIST
  local want got
  want=$(awk -v dir="$project_lists" '
    function take(file,   line, count, i, words) {
      while ((getline line <file) > 0) {
        sub(/#.*/, "", line)
        count = split(line, words, /[ \t]+/)
        for (i = 1; i <= count; i++)
          if (words[i] ~ /^@/) take(dir "/" substr(words[i], 2)); else if (words[i] != "") print words[i]
      }
      close(file)
    }
    BEGIN { take(ARGV[1]); ARGV[1] = "" }' "$1" | LC_ALL=C sort -u)
  got=$("$ensure_packages" --list "@${1##*/}") || fail "it failed"
  [ "$got" = "$want" ] || fail "it gave [$(echo $got)], not what the list says [$(echo $want)]"
}
for list in "$project_lists"/*; do
  test_case "--list @${list##*/}, the project's" reads_whole "$list"
done

test_done
