#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every k39 source file, with the compile
# commands of a configured build (argument: the build folder, default build/).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
if [[ ! -f "$build/compile_commands.json" ]]; then
    echo "tidy: no compile_commands.json in $build; configure the build first" >&2
    exit 2
fi
# Only the project's own sources: generated moc/rcc/translation files are Qt's.
mapfile -t sources < <(cd "$root" && git ls-files 'src/*.cpp' | sed "s|^|$root/|")
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${sources[@]}" > "$build/clang-tidy.log" 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E "warning:|error:" | sort -u >&2 ||
        cat "$build/clang-tidy.log" >&2
    echo "tidy: clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
}
echo "tidy: ${#sources[@]} files, no findings"
