# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What the shell tests share.

# Ends a test that cannot run here with status 77, which ctest reports as
# skipped, never as passed. Under CI (CI=true) every test must run, as every
# check of the release test must: there the same is a failure.
skip_test() { # REASON
  if [ -n "${CI:-}" ]; then
    echo "$(basename "$0"): cannot run here, and under CI every test must run: $*" >&2
    exit 1
  fi
  echo "$(basename "$0"): skipped: $*" >&2
  exit 77
}
