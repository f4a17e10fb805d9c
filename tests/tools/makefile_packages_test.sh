#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# makefile_packages_test.sh SOURCE_DIR
# What each Makefile target installs, as make -n shows it: exactly the
# packages of its lists (tools/packages/), nothing of another architecture
# but for make test, the release and the ARM targets, and no Wine, emscripten
# or Chromium to time the native program. And each target's commands are the
# same whether cmake is installed or not: on a fresh machine every target is
# the first command, and make expands its recipe before the recipe's first
# line has installed anything.
set -euo pipefail
# shellcheck source=../../harness/lib.sh
. "$(dirname "$0")/../../harness/lib.sh"
[ $# -eq 1 ] || misuse "usage: makefile_packages_test.sh SOURCE_DIR"
cd "$1"

# TARGET, then the lists (or packages) it installs, and whether it may name
# another architecture's packages.
table=(
  "run                 | @run                          | native"
  "build               | @native-test                  | native"
  "asan-test           | @native-test                  | native"
  "bench               | @bench                        | native"
  "startup-bench       | @startup-bench                | native"
  "windows-startup-bench | @host @windows-startup-bench | native"
  "package             | @package                      | native"
  "screenshot          | @run                          | native"
  "host-tools          | @host                         | native"
  "windows             | @host @windows                | native"
  "windows-test        | @host @windows-test           | native"
  "web                 | @host @web                    | native"
  "serve-web           | @host @web                    | native"
  "web-test-build      | @host @web-test               | native"
  "web-test            | @host @web-test               | native"
  "web-bench           | @host @web-test               | native"
  "web-screenshot      | @host @web chromium           | native"
  "distro-test         |                               | native"
  "clean               | cmake                         | native"
  "arm64               | @host @arm64                  | foreign"
  "armhf               | @host @armhf                  | foreign"
  "arm64-test          | @host @arm64 @arm-test        | foreign"
  "armhf-test          | @host @armhf @arm-test        | foreign"
  "release             | @release                      | foreign"
  "release-test        | @release-test                 | foreign"
  "test-packages       | @test                         | foreign"
  "test                | @test                         | foreign"
)

# Every package a list holds, sorted, a line each.
expand() { [ $# -eq 0 ] || tools/ensure-packages --list "$@"; }

# The PATH with every command but cmake, as on a machine without it.
without_cmake=$(mktemp -d)
trap 'rm -rf "$without_cmake"' EXIT
IFS=: read -ra path_dirs <<<"$PATH"
for path_dir in "${path_dirs[@]}"; do
  for command in "$path_dir"/*; do
    name=${command##*/}
    [ "$name" = cmake ] || [ -e "$without_cmake/$name" ] || [ ! -x "$command" ] || ln -s "$command" "$without_cmake/$name"
  done
done
make=$(command -v make)

# What TARGET installs, as make -n shows it, against LISTS, and the same
# commands without cmake.
installs() { # TARGET LISTS ARCHES
  local target=$1 lists=$2 arches=$3 want commands asked commands_without_cmake got
  # shellcheck disable=SC2086
  want=$(expand $lists)
  commands=$("$make" -n --no-print-directory "$target" 2>&1) || fail "make -n failed: $commands"
  # What each tools/ensure-packages line of the target's commands names.
  asked=$(awk '$1 == "tools/ensure-packages" { $1 = ""; print }' <<<"$commands")
  commands_without_cmake=$(PATH=$without_cmake "$make" -n --no-print-directory "$target" 2>&1) || true
  [ "$commands" = "$commands_without_cmake" ] ||
    fail "runs other commands without cmake: $(diff <(echo "$commands") <(echo "$commands_without_cmake") || true)"
  # shellcheck disable=SC2086
  got=$(expand $asked)
  [ "$got" = "$want" ] || fail "installs [$(echo $got)], not its lists' [$(echo $want)]"
  if [ "$arches" = native ] && grep -q ':' <<<"$got"; then
    fail "installs another architecture's packages: $(grep ':' <<<"$got" | tr '\n' ' ')"
  fi
  if [[ $target == bench || $target == startup-bench ]] && grep -Eqx 'wine|wine64|emscripten|chromium' <<<"$got"; then
    fail "installs Wine, emscripten or Chromium to time the native program"
  fi
}
targets=()
for row in "${table[@]}"; do
  IFS='|' read -r target lists arches <<<"$row"
  target=${target// /} arches=${arches// /}
  targets+=("$target")
  test_case "make $target" installs "$target" "$lists" "$arches"
done

in_table() {
  local declared target
  declared=$({ make -pRrq : 2>/dev/null || true; } | awk -F: '/^\.PHONY:/ { print $2 }' | tr ' ' '\n' | sed '/^$/d' | sort)
  for target in $declared; do
    [[ " ${targets[*]} all " == *" $target "* ]] || fail "make $target is not in this test's table"
  done
}
test_case "every target of the Makefile is in the table" in_table

test_done
