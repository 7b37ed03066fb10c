#!/usr/bin/env bash
# Pictures of k39.exe under wine on Xvfb, in Chinese and in English, for a look:
#   bash scripts/windows-screenshots.sh [OUT_DIR] [DATA_FILE.tw]
# Needs build-windows (scripts/build-windows.sh) and ImageMagick's `import`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WINDOWS_BUILD_DIR:-$root/build-windows}"
out="$(realpath -m "${1:-$build/screenshots}")"
file="${2:-}"
state="$(mktemp -d)"
wine_run="$root/tests/windows/wine_run.sh"
trap 'bash "$root/tests/windows/wine_session.sh" stop "$state"; rm -rf "$state"' EXIT
mkdir -p "$out"
env -u DISPLAY bash "$root/tests/windows/wine_session.sh" start "$state"
DISPLAY="$(cat "$state/display")"
export DISPLAY
key='HKCU\SoftWare\ \K39'
for language in 1 0; do
    "$wine_run" "$state" reg add "$key" /v language /t REG_SZ /d "$language" /f >/dev/null
    "$wine_run" "$state" "$build/bin/k39.exe" ${file:+"$file"} >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --class k39 >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 3
    name="$out/k39-windows-$([[ $language == 1 ]] && echo zh || echo en).png"
    import -window root "$name"
    echo "$name"
    xdotool key --window "$(xdotool search --onlyvisible --class k39 | head -1)" alt+F4 || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
done
