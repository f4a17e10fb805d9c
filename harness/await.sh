# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What the harness's scripts, the tests and the tools wait with: a condition
# and a deadline, never a fixed sleep; and how they end a process they
# started, by its id.

# Waits up to SECONDS for COMMAND to succeed, trying it every tenth of a
# second (every AWAIT_INTERVAL seconds where that is set, for a costly
# COMMAND); fails once the deadline has passed.
await() { # SECONDS COMMAND [ARG...]
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep "${AWAIT_INTERVAL:-0.1}"
  done
}

# The process PID has ended (or was never there).
gone() { ! kill -0 "$1" 2>/dev/null; }

# Ends each PID in turn: asks it to end, gives it 5 s to do so, then kills
# it.
stop_processes() { # PID...
  local pid
  for pid in "$@"; do
    kill "$pid" 2>/dev/null || continue
    await 5 gone "$pid" || kill -9 "$pid" 2>/dev/null || true
  done
}
