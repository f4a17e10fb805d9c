# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What every check of the release test shares: where things are (the driver,
# release_test.sh, exports them), how a check fails, how a release is made,
# and the Linux architectures.
#   root    the repository under test     a, b   two clones of its commit
#   tests   tests/release                 dist   a's release
#   work    the test's scratch folder     version the release's version
for variable in root tests work a b dist version; do
  [ -n "${!variable:-}" ] || { echo "release test: $variable is not set; run release_test.sh" >&2; exit 2; }
done

fail() { echo "release test: $*" >&2; exit 1; }

release() { # CLONE LOG [VAR=VALUE...]
  local clone=$1 log=$2
  shift 2
  (cd "$clone" && env "$@" tools/release >"$log" 2>&1) || { tail -n 40 "$log" >&2; fail "make release failed in $clone"; }
}

# Each Linux architecture: its Debian name, its RPM name, and what readelf
# says of the program inside (its class, its machine, and a flag it must
# carry: 32-bit ARM's floating-point ABI, or "-").
linux_arches=(
  "amd64 x86_64 ELF64 X86-64 -"
  "arm64 aarch64 ELF64 AArch64 -"
  "armhf armv7hl ELF32 ARM hard-float"
)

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
