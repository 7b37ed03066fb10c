#!/usr/bin/env bash
# Builds the data-file fuzzer with clang (build-fuzz) and runs it.
# Usage: scripts/run-fuzzer.sh [seconds, default 600] [extra libFuzzer options...]
# New inputs go to build-fuzz/fuzz-corpus; crashes to build-fuzz/fuzz-artifacts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
duration="${1:-600}"
shift || true

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DK39_BUILD_FUZZ=ON -DK39_BUILD_TESTS=ON -DK39_BUILD_BENCH=OFF -DK39_WERROR=ON >/dev/null
cmake --build "$build" --target datafile-fuzzer -j2

mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts"
exec "$build/tests/datafile-fuzzer" "$build/fuzz-corpus" "$root/tests/fuzz/corpus" \
    -dict="$root/tests/fuzz/datafile.dict" \
    -max_total_time="$duration" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 "$@"
