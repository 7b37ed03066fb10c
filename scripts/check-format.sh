#!/usr/bin/env bash
# Fails when a C++ source differs from the house style in .clang-format; with --fix, formats
# the files in place instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == --fix ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "format: the files above differ from .clang-format; run scripts/check-format.sh --fix" >&2
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format wants them"
