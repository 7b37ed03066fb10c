#!/usr/bin/env bash
# Builds k39-cli and the list benchmarks, writes a 100,000-row channel list, and compares
# its import (time and peak memory) with Python's csv module reading the same file; then
# times the window's import of a 50,000-row list.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target k39-cli bench-csv-import bench-csv-window
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python="$(python3 -c 'import sys; print(sys.executable)')"
"$python" "$root/bench/make_channel_list.py" 100000 "$work/list.csv"
"$python" "$root/bench/make_channel_list.py" 50000 "$work/list50k.csv"
"$build/bench/bench-csv-import" "$work/list.csv"

# Best of five, in seconds of CPU (user + system) and KiB of peak memory.
measure() {
    local best="" line
    for _ in 1 2 3 4 5; do
        line="$(/usr/bin/time -f '%U %S %M' "$@" 2>&1 >/dev/null | tail -1)"
        best="$(printf '%s\n%s\n' "$best" "$(echo "$line" | awk '{printf "%.2f %d\n", $1 + $2, $3}')" |
            grep . | sort -n | head -1)"
    done
    echo "$best"
}
echo "100,000 rows, $(stat -c %s "$work/list.csv") bytes (CPU s, peak KiB):"
echo "  python3 -c pass:            $(measure "$python" -c pass)"
echo "  python3 csv.reader:         $(measure "$python" -c 'import csv, sys
for row in csv.reader(open(sys.argv[1], newline="")): pass' "$work/list.csv")"
echo "  k39-cli --help:             $(measure "$build/bin/k39-cli" --help)"
echo "  k39-cli import:             $(measure "$build/bin/k39-cli" import "$work/list.csv" -o "$work/a.tw")"
echo "  k39-cli import --renumber:  $(measure "$build/bin/k39-cli" import "$work/list.csv" --renumber -o "$work/b.tw")"
echo "  (targets: within 2x Python's time, peak memory under 32 MiB)"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench/bench-csv-window" "$work/list50k.csv"
