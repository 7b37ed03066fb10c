#!/usr/bin/env bash
# Starts the real k39 under Xvfb, sees its window, closes it like a window manager would,
# and checks that the preferences were stored.
set -euo pipefail
k39="$1"
tool="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORM_PLUGIN_PATH

"$k39" >"$work/k39.log" 2>&1 &
pid=$!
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
if ! wait "$pid"; then
    echo "k39 exited with an error:" >&2
    cat "$work/k39.log" >&2
    exit 1
fi
prefs="$XDG_CONFIG_HOME/k39/k39.ini"
if [[ ! -f "$prefs" ]]; then
    echo "no preferences stored at $prefs" >&2
    exit 1
fi
cat "$prefs"
grep -q 'K39\\Model=0$' "$prefs"
grep -q 'K39\\language=1$' "$prefs"
echo "smoke test passed"
