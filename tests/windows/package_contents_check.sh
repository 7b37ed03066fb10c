#!/usr/bin/env bash
# What an unpacked Windows package holds, against what its programs load:
# - every DLL that a program, DLL or plugin of the package imports is in the package's folder
#   or is Windows' own (present in SYSTEM_DIR, a Windows system folder such as wine's system32,
#   or an API set);
# - every DLL in the package's folder is imported by a program, DLL or plugin of the package;
# - the plugins are exactly the ones Qt loads for k39's window;
# - no program or DLL carries debug information or the names of its source files.
# Usage: package_contents_check.sh FOLDER SYSTEM_DIR
set -euo pipefail
folder="$1"
system_dir="$2"
objdump=x86_64-w64-mingw32-objdump
# Qt loads these for k39's window: the Windows platform, the Windows style, and SVG for the
# toolbar's icons (the icon engine and the image format it reads them with).
plugins="iconengines/qsvgicon.dll imageformats/qsvg.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll"
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
lower() { tr '[:upper:]' '[:lower:]'; }

[[ -d "$system_dir" ]] || { echo "FAIL: no system folder $system_dir" >&2; exit 1; }
cd "$folder"
mapfile -t binaries < <(find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sed 's|^\./||' | sort)
((${#binaries[@]})) || { echo "FAIL: no program in $folder" >&2; exit 1; }
# Names compare as Windows compares them, whatever their case.
declare -A shipped=() system=() imported=()
while read -r name; do shipped[$name]=1; done < <(find . -maxdepth 1 -type f -iname '*.dll' | sed 's|^\./||' | lower)
while read -r name; do system[$name]=1; done < <(find "$system_dir" -maxdepth 1 -type f | sed 's|.*/||' | lower)

for binary in "${binaries[@]}"; do
    dump="$("$objdump" -p "$binary")" || { fail "$objdump cannot read $binary"; continue; }
    for name in $(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | tr -d '\r' | lower); do
        imported[$name]=1
        # api-ms-win-* and ext-ms-* name API sets, which Windows maps to its own DLLs.
        [[ "$name" == api-ms-win-* || "$name" == ext-ms-* ]] && continue
        if [[ -z "${shipped[$name]:-}" && -z "${system[$name]:-}" ]]; then
            fail "$binary imports $name, which neither the package nor Windows has"
        fi
    done
    # (Read whole: grep -q ending a pipe early would fail it under pipefail.)
    sections="$("$objdump" -h "$binary")"
    if [[ "$sections" == *" .debug"* ]]; then
        fail "$binary carries debug information"
    fi
    symbols="$("$objdump" -t "$binary")"
    if [[ "$symbols" == *"(scl 103)"* ]]; then
        fail "$binary carries the names of its source files (not stripped)"
    fi
done
for dll in "${!shipped[@]}"; do
    [[ -n "${imported[$dll]:-}" ]] || fail "the package holds $dll, which nothing imports"
done

held_plugins="$(printf '%s\n' "${binaries[@]}" | grep / | sort || true)"
expected_plugins="$(tr ' ' '\n' <<<"$plugins" | sort)"
if [[ "$held_plugins" != "$expected_plugins" ]]; then
    fail "the plugins are not the ones k39 loads:"$'\n'"$(diff <(echo "$expected_plugins") <(echo "$held_plugins") || true)"
fi
((status == 0)) && echo "the package holds ${#binaries[@]} programs, DLLs and plugins, all used and stripped"
exit "$status"
