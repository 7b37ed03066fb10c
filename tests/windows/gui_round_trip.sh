#!/usr/bin/env bash
# k39.exe under wine on the test run's X display: opens a data file whose name and texts are
# Chinese, saves it under another Chinese name through the Windows save dialog, and is closed;
# the saved file must equal the opened one byte for byte, and the registry must hold the
# preferences (HKEY_CURRENT_USER\SoftWare\ \K39, "Model" and "language").
# Usage: gui_round_trip.sh K39_EXE K39_CLI_EXE WINE_RUN WINE_STATE
set -euo pipefail
k39="$1"
cli="$2"
wine_run="$3"
state="$4"
if [[ -z "${DISPLAY:-}" && -s "$state/display" ]]; then
    DISPLAY="$(cat "$state/display")"
    export DISPLAY
fi
work="$(mktemp -d)"
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wine() { "$wine_run" "$state" "$@"; }
key='HKCU\SoftWare\ \K39'

wait_for_window() { # NAME PATTERN: the id of the first viewable window whose name matches
    for _ in $(seq 1 300); do
        local id
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" || true
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window named like '$1' appeared" >&2
    xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
    return 1
}

wait_for_exit() {
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; local status=$?; pid=; return $status; }
        sleep 0.1
    done
    echo "k39.exe did not exit" >&2
    return 1
}

cd "$work"
printf '{"customInfo": "K39 中文", "messages": ["你好，电台", "第二条信息"], "settings": {"squelch": 5}}\n' \
    > texts.json
wine "$cli" import texts.json --base "$(wine "$cli" new --band 2 -o base.tw >/dev/null && echo base.tw)" \
    -o 电台.tw
wine reg delete "$key" /f >/dev/null 2>&1 || true

wine "$k39" 电台.tw >k39.log 2>&1 &
pid=$!
main="$(wait_for_window 'K39|k39|对讲机|Radio|.')"
sleep 2
main="$(xdotool search --onlyvisible --class 'k39' | head -1)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --window "$main" ctrl+s
dialog="$(wait_for_window 'Save|保存|另存')"
sleep 1
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 50 "Z:${work//\//\\}\\已保存.tw"
xdotool key Return
for _ in $(seq 1 100); do
    [[ -s 已保存.tw ]] && break
    sleep 0.1
done
sleep 0.5
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --window "$main" alt+F4
wait_for_exit
if ! cmp 电台.tw 已保存.tw; then
    echo "the saved file differs from the opened one" >&2
    exit 1
fi
echo "opened and saved byte for byte: 电台.tw, 已保存.tw"
wine reg query "$key" | tr -d '\r' | tee registry.txt
grep -Eq '^ +Model +REG_SZ +2$' registry.txt
grep -Eiq '^ +language +REG_SZ +1$' registry.txt
echo "the registry holds the preferences"
