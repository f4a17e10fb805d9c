# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What the harness's scripts wait with: a condition and a deadline, never a
# fixed sleep.

# Waits up to SECONDS for COMMAND to succeed, trying it every tenth of a
# second; fails once the deadline has passed.
await() { # SECONDS COMMAND [ARG...]
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
