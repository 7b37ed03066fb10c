#!/usr/bin/env bash
# Builds the core libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs those tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
core_tests=(eliminator-tests datafile-tests exchange-tests model-tests platform-tests
            settings-tests radio-tests)
cmake --preset sanitize -S "$root" -B "$build"
cmake --build "$build" --target "${core_tests[@]}"
pattern="^($(IFS='|'; echo "${core_tests[*]}"))\\."
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j2 -R "$pattern"
