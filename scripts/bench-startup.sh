#!/usr/bin/env bash
# Builds k39 and the reference program (a Qt table window), then measures start-up to the
# first drawn frame under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DK39_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target k39 bench-minimal-window bench-startup
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    "$build/bench/bench-startup" "$build/bin/k39" "$build/bench/bench-minimal-window" "${1:-15}"
