#!/usr/bin/env bash
# Builds the core libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs those tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
core_tests=(eliminator-tests datafile-tests exchange-tests model-tests platform-tests
            settings-tests radio-tests)
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DK39_WERROR=ON \
    -DK39_SANITIZE=ON "${launcher[@]}"
cmake --build "$build" --target "${core_tests[@]}"
pattern="^($(IFS='|'; echo "${core_tests[*]}"))\\."
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j2 -R "$pattern"
