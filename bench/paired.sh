# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Sourced by the start-up benchmarks: pairs of starts of the program and its
# floor, and their summary (paired.awk).

# COUNT pairs, a line each, "PROGRAM FLOOR" as START prints them; START NAME
# starts one of the two (wycenix, floor) and prints "MILLISECONDS KIB". The
# order within a pair alternates, so that neither always comes first, into
# the cache or the machine's quiet moments.
run_pairs() { # COUNT START
  local pair w f
  for pair in $(seq "$1"); do
    if [ $((pair % 2)) -eq 1 ]; then
      w=$("$2" wycenix) || return 1
      f=$("$2" floor) || return 1
    else
      f=$("$2" floor) || return 1
      w=$("$2" wycenix) || return 1
    fi
    echo "$w $f"
  done
}

# The summary of FILE's pairs, the floor named FLOOR. The probe writes its
# numbers with a point, which awk reads only in the C locale.
summarise_pairs() { # FLOOR FILE
  LC_ALL=C awk -v floor="$1" -f "$(dirname "${BASH_SOURCE[0]}")/paired.awk" "$2"
}
