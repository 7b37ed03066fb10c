#!/usr/bin/env bash
# Runs a Windows program under wine in the test run's own prefix (made by wine_session.sh),
# on its X display when the caller has none. Usage: wine_run.sh STATE_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
state="$1"
shift
export WINEPREFIX="$state/prefix"
export WINEDEBUG="${K39_WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
if [[ -z "${DISPLAY:-}" && -s "$state/display" ]]; then
    DISPLAY="$(cat "$state/display")"
    export DISPLAY
fi
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
exec "$wine" "$@"
