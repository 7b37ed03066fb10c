#!/usr/bin/env bash
# One wine prefix and one X server for a whole test run.
#   wine_session.sh start STATE_DIR   a fresh prefix, a kept-alive wineserver, Xvfb if no DISPLAY
#   wine_session.sh stop STATE_DIR    ends the wineserver and that Xvfb
set -euo pipefail
action="$1"
state="$2"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
export WINEPREFIX="$state/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"

stop() {
    if [[ -d "$WINEPREFIX" ]]; then "$wineserver" -k 2>/dev/null || true; fi
    if [[ -s "$state/xvfb.pid" ]]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
        rm -f "$state/xvfb.pid" "$state/display"
    fi
}

case "$action" in
start)
    stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$state"
    rm -f "$state/display"
    if [[ -z "${DISPLAY:-}" ]]; then
        # Xvfb picks a free display and writes its number to descriptor 3.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display.number" \
            >/dev/null 2>&1 &
        echo $! > "$state/xvfb.pid"
        for _ in $(seq 200); do
            [[ -s "$state/display.number" ]] && break
            sleep 0.1
        done
        number="$(tr -d '[:space:]' < "$state/display.number")"
        [[ -n "$number" ]] || { echo "Xvfb did not start" >&2; exit 1; }
        echo ":$number" > "$state/display"
        export DISPLAY=":$number"
    fi
    # Kept alive for the whole run, so each program starts in a second, not in fifteen.
    # Nothing started here may hold the test's output open, or ctest would wait for it.
    mkdir -p "$WINEPREFIX"
    "$wineserver" -p </dev/null >/dev/null 2>&1
    start=$SECONDS
    "$(dirname "${BASH_SOURCE[0]}")/wine_run.sh" "$state" wineboot.exe --init \
        </dev/null >"$state/wineboot.log" 2>&1
    echo "wine prefix $WINEPREFIX ready in $((SECONDS - start)) s"
    ;;
stop)
    stop
    ;;
*)
    echo "usage: wine_session.sh start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
