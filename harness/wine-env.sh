# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Sourced: wine_env STATE exports what every Windows program the harness runs
# is started with: the build's own throwaway prefix, STATE/prefix, never the
# user's ~/.wine, and a home of its own beside it, STATE/home; and, when
# STATE/display names the private desktop of the Windows tests (see
# wine-fixture), that display.
wine_env() { # STATE
  # shellcheck source=scratch-home.sh
  . "$(dirname "${BASH_SOURCE[0]}")/scratch-home.sh"
  scratch_home "$1/home"
  export WINEPREFIX="$1/prefix" WINEARCH=win64
  # Nothing to download: no .NET and no HTML engine. No menu builder: an
  # installer's shortcuts would otherwise become entries of the desktop's
  # menu, pointing into a build folder.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  if [ -s "$1/display" ]; then
    DISPLAY=":$(head -n 1 "$1/display")"
    export DISPLAY
  fi
}
