#!/usr/bin/env bash
# Renders src/resources/icons/*.svg to the 24 px toolbar pixmaps (NAME.png and NAME@2x.png
# for twice the scale) beside them. The pixmaps are committed; run this after changing a
# drawing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$work/render" "$root/scripts/render_toolbar_icons.cpp" \
    $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
for drawing in "$root"/src/resources/icons/*.svg; do
    QT_QPA_PLATFORM=offscreen "$work/render" 24 "$drawing" "${drawing%.svg}"
done
ls -l "$root"/src/resources/icons/*.png
