#!/usr/bin/env bash
# package_contents_check.sh must pass a package that holds exactly what its programs load, and
# fail one that lacks an imported DLL, holds a DLL or plugin nothing loads, or carries an
# unstripped binary. The packages are made of Qt's plugins and the DLLs they import.
# Usage: package_contents_check_test.sh CHECK QT_KIT SYSTEM_DIR COMPILER_DLL_DIR...
set -euo pipefail
check="$1"
kit="$2"
system_dir="$3"
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

compiler_dll() { # compiler_dll NAME DIR...: the compiler's runtime DLL NAME, from the folders given
    local name="$1" dir
    shift
    for dir in "$@"; do
        [[ -f "$dir/$name" ]] && { echo "$dir/$name"; return 0; }
    done
    echo "no $name in $*" >&2
    return 1
}
libstdcxx="$(compiler_dll libstdc++-6.dll "$@")"
libgcc="$(compiler_dll libgcc_s_seh-1.dll "$@")"
libpthread="$(compiler_dll libwinpthread-1.dll "$@")"

# A package with the four plugins k39's window loads and the DLLs they import, stripped.
make_package() {
    local dir="$1"
    mkdir -p "$dir"/{platforms,styles,iconengines,imageformats}
    cp "$kit"/bin/Qt6{Core,Gui,Widgets,Svg}.dll "$libstdcxx" "$libgcc" "$libpthread" "$dir"
    cp "$kit"/plugins/platforms/qwindows.dll "$dir"/platforms
    cp "$kit"/plugins/styles/qwindowsvistastyle.dll "$dir"/styles
    cp "$kit"/plugins/iconengines/qsvgicon.dll "$dir"/iconengines
    cp "$kit"/plugins/imageformats/qsvg.dll "$dir"/imageformats
    find "$dir" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
}
make_package "$work/complete"

# name | change to the complete package | expected: pass, or a part of the failure message
cases=(
    "complete||pass"
    "without an imported DLL|rm Qt6Svg.dll|imports qt6svg.dll, which neither"
    "without the compiler's runtime|rm libwinpthread-1.dll|imports libwinpthread-1.dll"
    "with a DLL nothing imports|cp $kit/bin/Qt6Network.dll .|holds qt6network.dll, which nothing imports"
    "with a platform nothing loads|cp $kit/plugins/platforms/qoffscreen.dll platforms|plugins are not the ones"
    "without the style|rm styles/qwindowsvistastyle.dll|plugins are not the ones"
    "with an unstripped runtime DLL|cp $libstdcxx .|libstdc++-6.dll carries debug information"
)
failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name change expected <<<"$entry"
    dir="$work/case"
    rm -rf "$dir"
    cp -r "$work/complete" "$dir"
    (cd "$dir" && eval "$change")
    if output="$(bash "$check" "$dir" "$system_dir" 2>&1)"; then result=pass; else result=fail; fi
    if [[ "$expected" == pass && "$result" == pass ]] ||
        [[ "$expected" != pass && "$result" == fail && "$output" == *"$expected"* ]]; then
        echo "ok: $name"
    else
        echo "WRONG: $name: expected '$expected', got $result:"$'\n'"$output" >&2
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
