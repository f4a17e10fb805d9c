# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# How a release's driver (tools/release) and each of its stages say what
# they do, fail, and configure and build a preset; jobs: parallel build jobs.
# Not a stage: the driver runs only the files whose names start with digits.
say() { echo "release: $*" >&2; }
fail() { say "$*"; exit 1; }

# Each build is a preset of its own (CMakePresets.json), in a folder of work.
configure() { # PRESET DIR [CMAKE ARG...]
  local preset=$1 dir=$2
  shift 2
  cmake --preset "$preset" -B "$dir" "$@" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log" >&2; fail "configuring $dir failed"; }
}
build() { # DIR [TARGET...]
  local dir=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$dir" -j "$jobs" "${targets[@]}" >"$dir.build.log" 2>&1 ||
    { tail -n 50 "$dir.build.log" >&2; fail "building $dir failed"; }
}
