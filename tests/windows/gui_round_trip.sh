#!/usr/bin/env bash
# k39.exe under wine on the test run's X display: opens a data file whose name and texts are
# Chinese, saves it through the Windows save dialog, and is closed by Alt+F4;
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

main_window() { # the viewable top-level window of k39.exe
    for _ in $(seq 1 300); do
        local id
        id="$(xdotool search --onlyvisible --class 'k39.exe' 2>/dev/null | head -1)" || true
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window of k39.exe appeared" >&2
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
# Messages whose characters do not straddle the 16 bytes the custom information shares with
# the first message, and a channel list: a file in the form k39 itself saves.
printf '{"messages": ["K39 中文 你好 电台", "第二条信息"], "settings": {"squelch": 5}}\n' > texts.json
printf 'Location,Frequency,Tone,rToneFreq,cToneFreq,Mode,Power\r\n1,446.00625,Tone,88.5,88.5,FM,High\r\n2,438.500,,88.5,88.5,NFM,Low\r\n' \
    > channels.csv
wine "$cli" import channels.csv --base "$(wine "$cli" new --band 0 -o base.tw && echo base.tw)" -o channels.tw
wine "$cli" import texts.json --base channels.tw -o 电台.tw
wine reg delete "$key" /f >/dev/null 2>&1 || true

# k39.exe opens INPUT given by name (as Explorer's "Open with" passes it), saves it as OUTPUT
# through the toolbar's Save button and the Windows save dialog, and is closed by Alt+F4.
open_and_save() {
    wine "$k39" "$1" >>k39.log 2>&1 &
    pid=$!
    local main
    main="$(main_window)"
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 104)) $((Y + 49)) click 1
    sleep 3
    # The dialog opens with its name field focused, holding the proposed name.
    xdotool key End
    for _ in $(seq 1 20); do xdotool key BackSpace; done
    xdotool type --delay 40 "$2"
    xdotool key Return
    for _ in $(seq 1 100); do
        [[ -s "$2" ]] && break
        sleep 0.1
    done
    [[ -s "$2" ]] || { echo "k39.exe did not save $2" >&2; return 1; }
    sleep 1
    xdotool key alt+F4
    wait_for_exit
}

# The first save brings the imported file into the form k39 saves (every empty channel and
# setting encoded); the texts must come through it unchanged.
open_and_save 电台.tw first.tw
wine "$cli" show 电台.tw --json | grep -o '"customInfo.*"messages"[^]]*' >texts-before.txt
wine "$cli" show first.tw --json | grep -o '"customInfo.*"messages"[^]]*' >texts-after.txt
grep -q '中文' texts-before.txt
cmp texts-before.txt texts-after.txt || { echo "the Chinese texts changed on saving" >&2; exit 1; }
# Then a file of that form, under a Chinese name, opens and saves byte for byte.
mv first.tw 已保存.tw
open_and_save 已保存.tw saved.tw
if ! cmp 已保存.tw saved.tw; then
    echo "the saved file differs from the opened one:" >&2
    wine "$cli" diff 已保存.tw saved.tw >&2 || true
    exit 1
fi
echo "opened 已保存.tw and saved it byte for byte"
wine reg query "$key" | tr -d '\r' | tee registry.txt
grep -Eq '^ +Model +REG_SZ +0$' registry.txt
grep -Eiq '^ +language +REG_SZ +1$' registry.txt
echo "the registry holds the preferences"
