#!/usr/bin/env bash
# What a Windows user downloads: builds the setup program and the portable zip with cpack,
# checks that the zip holds only stripped binaries k39 loads and that both are small, starts
# the portable programs, installs silently under wine (/S), starts the installed k39-cli.exe
# and k39.exe (its window on the X display), checks the Start-menu entry and the .tw
# association, then uninstalls silently and checks that k39 is gone.
# Usage: installer_check.sh BUILD_DIR VERSION WINE_RUN WINE_STATE
set -euo pipefail
build="$1"
version="$2"
wine_run="$3"
state="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wine() { "$wine_run" "$state" "$@"; }
export WINEPREFIX="$state/prefix"
if [[ -z "${DISPLAY:-}" && -s "$state/display" ]]; then
    DISPLAY="$(cat "$state/display")"
    export DISPLAY
fi
work="$(mktemp -d)"
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# What users on slow links download and dealers copy onto many machines.
max_setup_bytes=$((10 * 1000 * 1000))
max_unpacked_bytes=$((35 * 1000 * 1000))

# k39.exe (on the windows platform) shows its main window, titled "<file> — k39 ...".
shows_window() {
    QT_QPA_PLATFORM=windows wine "$1" >>"$work/k39.log" 2>&1 &
    pid=$!
    local window=
    for _ in $(seq 1 300); do
        window="$(xdotool search --onlyvisible --class 'k39.exe' 2>/dev/null | head -1)" || true
        [[ -n "$window" ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n "$window" ]] || { cat "$work/k39.log" >&2; fail "no window of $1 appeared"; }
    local title
    title="$(xdotool getwindowname "$window")"
    [[ "$title" == *" — k39 "* ]] || fail "the window of $1 is \"$title\", not k39's main window"
    echo "$1 shows its window \"$title\""
    sleep 1
    # Closed, or ended, before anything else starts (the uninstaller must be able to remove it).
    xdotool windowfocus --sync "$window" key alt+F4 2>/dev/null || true
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$1 did not close on Alt+F4; ended" >&2
        kill "$pid"
    fi
    wait "$pid" || true
    pid=
}

(cd "$build" && cpack -B "$work/packages" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
setup="$work/packages/k39-$version-win64-setup.exe"
zip="$work/packages/k39-$version-win64.zip"
[[ -f "$setup" ]] || fail "no $setup"
[[ -f "$zip" ]] || fail "no $zip"
echo "setup: $(du -h "$setup" | cut -f1), zip: $(du -h "$zip" | cut -f1)"

# The portable zip: the programs and only the files they load, stripped.
(cd "$work" && cmake -E tar xf "$zip")
portable="$work/k39-$version-win64"
(cd "$portable" && find . -type f | sort | sed 's|^\./||') | tee "$work/zip.files"
for file in k39.exe k39-cli.exe "K39 Soft Name.txt" channel-sets/pmr446.csv qt.conf \
            translations/qtbase_zh_CN.qm; do
    grep -qxF "$file" "$work/zip.files" || fail "the zip lacks $file"
done
if grep -Eiq 'test|gtest|gmock' "$work/zip.files"; then
    fail "the zip holds test files"
fi
bash "$here/package_contents_check.sh" "$portable" "$WINEPREFIX/drive_c/windows/system32" ||
    fail "the zip's DLLs and plugins are not the ones its programs load"
setup_bytes="$(stat -c %s "$setup")"
unpacked_bytes="$(find "$portable" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')"
echo "setup program: $setup_bytes bytes, unpacked zip: $unpacked_bytes bytes"
((setup_bytes < max_setup_bytes)) || fail "the setup program has $setup_bytes bytes, over $max_setup_bytes"
((unpacked_bytes < max_unpacked_bytes)) || fail "the unpacked zip has $unpacked_bytes bytes, over $max_unpacked_bytes"
# Each grep below reads its input to the end: grep -q stops at the first match, and under
# pipefail the writer it leaves behind fails the whole pipe.
for program in k39 k39-cli; do
    strings -e l "$portable/$program.exe" | grep -xF "$version" >/dev/null || fail "$program.exe has no version information"
    strings -e l "$portable/$program.exe" | grep -xF "$program.exe" >/dev/null || fail "$program.exe has no file name in its version information"
done
wine "$portable/k39-cli.exe" --version | tr -d '\r' | grep -F "$version" >/dev/null || fail "the portable k39-cli.exe --version"
shows_window "$portable/k39.exe"

# The installer, silently.
installed="$WINEPREFIX/drive_c/Program Files/k39"
wine "$setup" /S
for _ in $(seq 1 100); do [[ -f "$installed/Uninstall.exe" ]] && break; sleep 0.2; done
[[ -f "$installed/k39.exe" ]] || fail "k39.exe was not installed into $installed"
wine 'C:\Program Files\k39\k39-cli.exe' --version | tr -d '\r' | tee "$work/version.txt"
grep -qF "$version" "$work/version.txt" || fail "the installed k39-cli.exe --version"
shows_window 'C:\Program Files\k39\k39.exe'
find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'k39*.lnk' | grep . >/dev/null || fail "no Start-menu entry"
wine reg query 'HKCR\.tw' | tr -d '\r' | grep 'k39.DataFile' >/dev/null || fail "no .tw association"
wine reg query 'HKCR\k39.DataFile\shell\open\command' | tr -d '\r' | grep -F 'k39.exe" "%1"' >/dev/null \
    || fail "the .tw association does not open k39.exe"
echo "installed into C:\\Program Files\\k39"

# And away again: the uninstaller copies itself and works on after the first process ends.
wine "$installed/Uninstall.exe" /S
for _ in $(seq 1 150); do [[ -e "$installed/k39.exe" ]] || break; sleep 0.2; done
[[ ! -e "$installed/k39.exe" ]] || fail "the uninstaller left k39.exe"
[[ ! -e "$installed/Qt6Core.dll" ]] || fail "the uninstaller left the Qt DLLs"
if wine reg query 'HKCR\k39.DataFile' >/dev/null 2>&1; then fail "the uninstaller left the .tw association"; fi
if find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'k39*.lnk' | grep . >/dev/null; then
    fail "the uninstaller left the Start-menu entry"
fi
echo "uninstalled"
