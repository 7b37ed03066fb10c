#!/usr/bin/env bash
# The full check (CI's): installs what is missing, checks the formatting, builds everything with
# warnings as errors and runs the whole Linux test suite; runs clang-tidy over the sources;
# builds the core tests with the sanitizers and runs them; then the Windows cross build and its
# tests under wine. Prints each stage's time at the end, also when a stage fails.
# K39_SKIP_TIDY=1, K39_SKIP_SANITIZE=1 and K39_SKIP_WINDOWS=1 leave those parts out;
# scripts/quick-test.sh is the few-minute check while working.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

stage_names=()
stage_seconds=()
current_stage=""
stage_start=$SECONDS
total_start=$SECONDS

# Starts timing the stage `$1`, closing the one before.
stage() {
    end_stage
    current_stage="$1"
    stage_start=$SECONDS
}
end_stage() {
    if [[ -n "$current_stage" ]]; then
        stage_names+=("$current_stage")
        stage_seconds+=($((SECONDS - stage_start)))
        current_stage=""
    fi
}
print_times() {
    local status=$?
    if [[ -n "$current_stage" ]]; then
        end_stage
        stage_names[-1]="${stage_names[-1]} (failed)"
    fi
    echo "== stage times"
    local i
    for i in "${!stage_names[@]}"; do
        printf '%-40s %5d s\n' "${stage_names[$i]}" "${stage_seconds[$i]}"
    done
    printf '%-40s %5d s\n' "total" $((SECONDS - total_start))
    exit "$status"
}
trap print_times EXIT

stage "dependencies"
bash "$root/scripts/install-deps.sh"
stage "formatting"
bash "$root/scripts/check-format.sh"
stage "Linux build"
cmake --preset dev -S "$root" -B "$build"
cmake --build "$build"
stage "Linux tests"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j2

if [[ "${K39_SKIP_TIDY:-0}" != 1 ]]; then
    stage "clang-tidy"
    bash "$root/scripts/tidy.sh" "$build"
fi
if [[ "${K39_SKIP_SANITIZE:-0}" != 1 ]]; then
    stage "sanitizer build and core tests"
    bash "$root/scripts/sanitize-core-tests.sh"
fi

if [[ "${K39_SKIP_WINDOWS:-0}" != 1 ]]; then
    stage "Windows build"
    windows_build="${WINDOWS_BUILD_DIR:-$root/build-windows}"
    K39_LINUX_CLI="$build/bin/k39-cli" WINDOWS_BUILD_DIR="$windows_build" \
        bash "$root/scripts/build-windows.sh"
    stage "Windows tests under wine"
    ctest --test-dir "$windows_build" --output-on-failure --timeout 300 -j2
fi
end_stage
