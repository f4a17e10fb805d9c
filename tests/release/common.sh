# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What every check of the release test shares: where things are (the driver,
# release_test.sh, exports them), how a check says what it does, fails and
# skips (harness/lib.sh), how a release is made and what it says of itself,
# and the Linux architectures.
#   root    the repository under test     a, b   two clones of its commit
#   tests   tests/release                 dist   a's release
#   work    the test's scratch folder
# shellcheck source=../../harness/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../harness/lib.sh"
script_name="release test"
for variable in root tests work a b dist; do
  [ -n "${!variable:-}" ] || misuse "$variable is not set; run release_test.sh"
done

# What the release of CLONE says of the project: a variable of the
# identity.sh that its configure wrote (WYCENIX_VERSION, WYCENIX_VENDOR,
# WYCENIX_DOWNLOADS, ...).
identity() { # CLONE VARIABLE
  # shellcheck source=/dev/null
  (. "$1/build-release/linux/identity.sh" && printf '%s\n' "${!2}") || fail "no $2 in $1's release"
}
version=$(identity "$a" WYCENIX_VERSION)
# What a's release, the first, said as it was made.
first_log=$work/a.log

# Made by a check, for those that name it on their "# Needs:" line: a
# release of the commit signed with throwaway keys (95-signed), and the next
# version's (96-next-release).
signed=$work/signed
next=$work/next
next_version() { # [VERSION]: the one after VERSION, or after the release's
  local from=${1:-$version}
  echo "${from%.*}.$((${from##*.} + 1))"
}

release() { # CLONE LOG [VAR=VALUE...]
  local clone=$1 log=$2
  shift 2
  (cd "$clone" && env "$@" tools/release >"$log" 2>&1) || fail_showing "$log" "make release failed in $clone" 40
}

# Every file and folder under each PATH, with its size and time, but the
# refusals' log; a line for a PATH that is not there.
listing() { # PATH...
  local path
  for path in "$@"; do
    if [ -e "$path" ] || [ -L "$path" ]; then
      find "$path" ! -path "$work/refused.log" -printf '%p %s %T@\n' | LC_ALL=C sort
    else
      echo "$path: none"
    fi
  done
}
# A release of CLONE with VAR=VALUEs, which must be refused with a message
# that matches SAID, before it builds anything, leaving CLONE's build folder
# and dist, and each LEFT, as they were.
refused() { # CLONE SAID [VAR=VALUE...] [-- LEFT...]
  local clone=$1 said=$2 vars=() before
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do vars+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  local left=("$clone/build-release" "$clone/dist" "$@")
  before=$(listing "${left[@]}")
  if (cd "$clone" && env "${vars[@]}" tools/release >"$work/refused.log" 2>&1); then
    fail "a release was made in $clone with ${vars[*]}"
  fi
  grep -q -- "$said" "$work/refused.log" ||
    fail_showing "$work/refused.log" "the refusal in $clone with ${vars[*]} does not say \"$said\""
  ! grep -q "^release: source archive" "$work/refused.log" || fail "the release refused in $clone built first"
  [ "$(listing "${left[@]}")" = "$before" ] || fail "the release refused in $clone with ${vars[*]} changed ${left[*]}"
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
# The Windows program's: MinGW-w64's runtime and GCC's.
check_windows_notices() { # FOLDER
  check_notices "$1" mingw-w64.txt=/usr/share/doc/mingw-w64-x86-64-dev/copyright \
    gcc.txt=/usr/share/doc/gcc-mingw-w64-base/copyright
}

# The release key's fingerprint, once 95-signed has made it in GNUPGHOME.
release_key() {
  gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' | grep . ||
    fail "no release key in $GNUPGHOME"
}

# The offset of PATTERN's first match in FILE (grep -b) and the byte there,
# into the caller's at and old.
first_match() { # FILE PATTERN
  at=$(grep -bo -m 1 -- "$2" "$1" | head -n 1 | cut -d: -f1)
  [ -n "$at" ] || fail "$1 holds no $2 to alter"
  old=$(dd if="$1" bs=1 skip="$at" count=1 2>/dev/null)
}
put_byte() { # FILE OFFSET BYTE
  printf %s "$3" | dd of="$1" bs=1 seek="$2" count=1 conv=notrunc 2>/dev/null
}

# Changes one byte of FILE, at the first match of PATTERN, so that a
# signature over it no longer holds.
alter_byte() { # FILE PATTERN
  local at old
  first_match "$1" "$2"
  if [ "$old" = x ]; then put_byte "$1" "$at" y; else put_byte "$1" "$at" x; fi
}

# Changes the hex digit at the first match of PATTERN (the match begins with
# the digit) into another digit: the file stays well-formed, a checksum in
# it no longer holds, and nor does a signature over it.
alter_digit() { # FILE PATTERN
  local at old
  first_match "$1" "$2"
  [[ $old == [0-9a-f] ]] || fail "$1 has no hex digit where $2 begins"
  if [ "$old" = 0 ]; then put_byte "$1" "$at" 1; else put_byte "$1" "$at" 0; fi
}

# The published repository files (wycenix.sources, wycenix.repo) as a user
# has them, with only the downloads address pointed at ADDRESS.
pointed_at() { # ADDRESS FILE
  local downloads
  # shellcheck source=/dev/null
  downloads=$(identity "$a" WYCENIX_DOWNLOADS)
  grep -qF "$downloads/" "$2" || fail "$2 names no address under $downloads"
  local line
  while IFS= read -r line || [ -n "$line" ]; do printf '%s\n' "${line//"$downloads/"/"$1/"}"; done <"$2"
}

# Serves FOLDER on 127.0.0.1 as any static host would, until the check ends;
# sets served_at to its address.
serve() { # FOLDER
  local log=$work/serve.$BASHPID.log
  node "$root/harness/serve-static.mjs" "$1" 0 >"$log" 2>&1 &
  server=$!
  trap 'stop_processes "$server"' EXIT
  served_at=""
  address_or_end() { served_at=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$log" || true); [ -n "$served_at" ] || gone "$server"; }
  await 30 address_or_end || fail "the static server said no address within 30 s"
  [ -n "$served_at" ] || fail_showing "$log" "the static server did not start"
}
