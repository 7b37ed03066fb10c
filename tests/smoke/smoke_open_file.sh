#!/usr/bin/env bash
# Starts the real k39 under Xvfb with a data file named on the command line and checks,
# through the band it stores on exit, that the file was opened.
set -euo pipefail
k39="$1"
cli="$2"
tool="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORM_PLUGIN_PATH

"$cli" new --band 5 -o "$work/band five.tw"
"$k39" "$work/band five.tw" >"$work/k39.log" 2>&1 &
pid=$!
# The file is opened in the first pass of the event loop, before the window is viewable.
if ! "$tool" close k39; then
    kill "$pid" 2>/dev/null || true
    cat "$work/k39.log"
    exit 1
fi
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "k39 did not exit after its window was closed" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
prefs="$XDG_CONFIG_HOME/k39/k39.ini"
cat "$prefs"
grep -q 'K39\\Model=5$' "$prefs"
echo "the named file was opened"
