# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Sourced: wine_env STATE exports what every Windows program the harness runs
# is started with: the build's own throwaway prefix, STATE/prefix, never the
# user's ~/.wine; and, when STATE/display names the private desktop of the
# Windows tests (see wine-fixture), that display.
wine_env() { # STATE
  export WINEPREFIX="$1/prefix" WINEARCH=win64
  # Nothing to download: no .NET and no HTML engine.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -s "$1/display" ]; then
    DISPLAY=":$(head -n 1 "$1/display")"
    export DISPLAY
  fi
}
