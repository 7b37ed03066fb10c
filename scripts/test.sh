#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything with warnings as errors
# and runs the whole test suite; runs clang-tidy over the sources; builds the core tests with
# the sanitizers and runs them; then the Windows cross build and its tests under wine.
# K39_SKIP_TIDY=1, K39_SKIP_SANITIZE=1 and K39_SKIP_WINDOWS=1 leave those parts out.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK39_WERROR=ON -DK39_BUILD_BENCH=ON
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2

if [[ "${K39_SKIP_TIDY:-0}" != 1 ]]; then
    bash "$root/scripts/tidy.sh" "$build"
fi
if [[ "${K39_SKIP_SANITIZE:-0}" != 1 ]]; then
    bash "$root/scripts/sanitize-core-tests.sh"
fi

if [[ "${K39_SKIP_WINDOWS:-0}" != 1 ]]; then
    start=$SECONDS
    windows_build="${WINDOWS_BUILD_DIR:-$root/build-windows}"
    K39_LINUX_CLI="$build/bin/k39-cli" WINDOWS_BUILD_DIR="$windows_build" \
        bash "$root/scripts/build-windows.sh"
    ctest --test-dir "$windows_build" --output-on-failure --timeout 300 -j2
    echo "Windows build and tests under wine: $((SECONDS - start)) s"
fi
