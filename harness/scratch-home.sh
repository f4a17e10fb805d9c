# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Sourced: scratch_home DIR makes DIR a home of its own, with its XDG
# folders, and exports HOME and XDG_* there. What the caller then starts
# (Wine, a browser, rpm, a session bus, the program) writes its settings,
# crash reports, menu entries and caches there, never in the user's own home:
# a developer's desktop stays as it was. The caller removes DIR, or keeps it
# inside a folder of its own that it removes.
scratch_home() { # DIR
  mkdir -p -m 700 "$1"
  mkdir -p "$1/.config" "$1/.local/share" "$1/.local/state" "$1/.cache"
  HOME=$(cd "$1" && pwd)
  export HOME XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state \
    XDG_CACHE_HOME=$HOME/.cache
}
