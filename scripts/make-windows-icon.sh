#!/usr/bin/env bash
# Makes src/resources/windows/k39.ico from k39's scalable icon (run again after changing it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tool="$(mktemp -d)"
trap 'rm -rf "$tool"' EXIT
g++ -std=c++17 -fPIC -o "$tool/make_windows_icon" "$root/scripts/make_windows_icon.cpp" \
    $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
QT_QPA_PLATFORM=offscreen "$tool/make_windows_icon" "$root/src/resources/desktop/k39.svg" \
    "$root/src/resources/windows/k39.ico"
