#!/usr/bin/env bash
# Builds a fuzzer with clang (build-fuzz) and runs it.
# Usage: scripts/run-fuzzer.sh [datafile|csv|json, default datafile] [seconds, default 600]
#        [extra libFuzzer options...]
# New inputs go to build-fuzz/fuzz-corpus-<harness>; crashes to build-fuzz/fuzz-artifacts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
harness=datafile
case "${1:-}" in
    datafile|csv|json) harness="$1"; shift ;;
esac
duration="${1:-600}"
shift || true

case "$harness" in
    datafile) corpus="$root/tests/fuzz/corpus"; extra=(-dict="$root/tests/fuzz/datafile.dict" -max_len=16384) ;;
    *) corpus="$root/tests/fuzz/${harness}_corpus"; extra=(-max_len=8192) ;;
esac

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DK39_BUILD_FUZZ=ON -DK39_BUILD_TESTS=ON -DK39_BUILD_BENCH=OFF -DK39_WERROR=ON >/dev/null
cmake --build "$build" --target "$harness-fuzzer" -j2

mkdir -p "$build/fuzz-corpus-$harness" "$build/fuzz-artifacts"
exec "$build/tests/$harness-fuzzer" "$build/fuzz-corpus-$harness" "$corpus" \
    "${extra[@]}" -max_total_time="$duration" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 "$@"
