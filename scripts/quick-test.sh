#!/usr/bin/env bash
# The check while working: builds the Linux tree (the `dev` preset, in build/ or $BUILD_DIR)
# and runs every test but those labelled `slow` (starts under Xvfb, installation, packaging,
# the build's own checks). Extra arguments go to ctest, e.g. `-L core` or `-R channel-grid`.
# scripts/test.sh remains the full check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
start=$SECONDS
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake --preset dev -S "$root" -B "$build"
fi
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2 -LE slow "$@"
echo "quick-test: $((SECONDS - start)) s"
