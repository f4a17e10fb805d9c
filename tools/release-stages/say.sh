# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# How the release's driver (tools/release) and each of its stages say what
# they do, and fail. Not a stage: tools/run-steps runs only the files whose
# names start with digits.
say() { echo "release: $*" >&2; }
fail() { say "$*"; exit 1; }
