#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# at_dpi.sh STATE DPI TEST_PROGRAM FILTER
# Runs the window tests of FILTER with Wine's screen at DPI dots per inch
# (HKCU\Control Panel\Desktop LogPixels), which every program reads as it
# starts; the prefix is set back to 96 afterwards, whatever happens.
set -euo pipefail
state=$1 dpi=$2 program=$3 filter=$4
wine_run="$(dirname "$0")/../../../tools/wine-run"
key='HKCU\Control Panel\Desktop'

set_dpi() { "$wine_run" "$state" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null; }
trap 'set_dpi 96' EXIT
set_dpi "$dpi"
WYCENIX_TEST_DPI=$dpi "$wine_run" "$state" "$program" --gtest_filter="$filter"
