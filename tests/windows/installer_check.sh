#!/usr/bin/env bash
# What a Windows user downloads: builds the setup program and the portable zip with cpack,
# installs silently under wine (/S), runs the installed k39-cli.exe, checks the Start-menu
# entry and the .tw association, then uninstalls silently and checks that k39 is gone.
# Usage: installer_check.sh BUILD_DIR VERSION WINE_RUN WINE_STATE
set -euo pipefail
build="$1"
version="$2"
wine_run="$3"
state="$4"
wine() { "$wine_run" "$state" "$@"; }
export WINEPREFIX="$state/prefix"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -B "$work/packages" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
setup="$work/packages/k39-$version-win64-setup.exe"
zip="$work/packages/k39-$version-win64.zip"
[[ -f "$setup" ]] || fail "no $setup"
[[ -f "$zip" ]] || fail "no $zip"
echo "setup: $(du -h "$setup" | cut -f1), zip: $(du -h "$zip" | cut -f1)"

# The portable zip: the programs and only the files they need.
(cd "$work" && cmake -E tar xf "$zip")
portable="$work/k39-$version-win64"
(cd "$portable" && find . -type f | sort | sed 's|^\./||') | tee "$work/zip.files"
for file in k39.exe k39-cli.exe "K39 Soft Name.txt" qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    Qt6SerialPort.dll Qt6Svg.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll iconengines/qsvgicon.dll \
    imageformats/qsvg.dll translations/qtbase_zh_CN.qm; do
    grep -qxF "$file" "$work/zip.files" || fail "the zip lacks $file"
done
if grep -Eiq 'test|gtest|gmock|Qt6Network|qoffscreen' "$work/zip.files"; then
    fail "the zip holds files the programs do not need"
fi
for program in k39 k39-cli; do
    strings -e l "$portable/$program.exe" | grep -qxF "$version" || fail "$program.exe has no version information"
    strings -e l "$portable/$program.exe" | grep -qxF "$program.exe" || fail "$program.exe has no file name in its version information"
done
wine "$portable/k39-cli.exe" --version | tr -d '\r' | grep -qF "$version" || fail "the portable k39-cli.exe --version"

# The installer, silently.
installed="$WINEPREFIX/drive_c/Program Files/k39"
wine "$setup" /S
for _ in $(seq 1 100); do [[ -f "$installed/Uninstall.exe" ]] && break; sleep 0.2; done
[[ -f "$installed/k39.exe" ]] || fail "k39.exe was not installed into $installed"
wine 'C:\Program Files\k39\k39-cli.exe' --version | tr -d '\r' | tee "$work/version.txt"
grep -qF "$version" "$work/version.txt" || fail "the installed k39-cli.exe --version"
find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'k39*.lnk' | grep -q . || fail "no Start-menu entry"
wine reg query 'HKCR\.tw' | tr -d '\r' | grep -q 'k39.DataFile' || fail "no .tw association"
wine reg query 'HKCR\k39.DataFile\shell\open\command' | tr -d '\r' | grep -qF 'k39.exe" "%1"' \
    || fail "the .tw association does not open k39.exe"
echo "installed into C:\\Program Files\\k39"

# And away again: the uninstaller copies itself and works on after the first process ends.
wine "$installed/Uninstall.exe" /S
for _ in $(seq 1 150); do [[ -e "$installed/k39.exe" ]] || break; sleep 0.2; done
[[ ! -e "$installed/k39.exe" ]] || fail "the uninstaller left k39.exe"
[[ ! -e "$installed/Qt6Core.dll" ]] || fail "the uninstaller left the Qt DLLs"
if wine reg query 'HKCR\k39.DataFile' >/dev/null 2>&1; then fail "the uninstaller left the .tw association"; fi
if find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'k39*.lnk' | grep -q .; then
    fail "the uninstaller left the Start-menu entry"
fi
echo "uninstalled"
