#!/usr/bin/env bash
# Builds k39-cli and the simulated radio, then times paced reads and writes against the
# wire time of 9600 baud 8N2 (1,554 bytes for a read, 1,217 for a write, a checked read
# twice the blocks; a checked write is the write and its read-back).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DK39_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target k39-cli k39-radio-sim bench-clone
"$build/bench/bench-clone" "$build/bin/k39-cli" "$build/bin/k39-radio-sim" "${1:-3}"
