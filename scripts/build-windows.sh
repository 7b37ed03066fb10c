#!/usr/bin/env bash
# Cross-builds k39.exe, k39-cli.exe and their tests for 64-bit Windows with Debian's mingw-w64
# against the Qt kit in ../shared/windows, into build-windows (or $WINDOWS_BUILD_DIR).
# Then: ctest --test-dir build-windows   (runs the tests under wine)
#       (cd build-windows && cpack)      (k39-<version>-win64-setup.exe and the portable .zip)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${WINDOWS_BUILD_DIR:-$root/build-windows}"
kit_name=qt-6.4.2-mingw-w64-x86_64
archive="${K39_WINDOWS_KIT_ARCHIVE:-$root/../shared/windows/$kit_name.tar.xz}"
kit="${K39_WINDOWS_KIT:-/opt/$kit_name}"

bash "$root/scripts/install-deps.sh" "$root/scripts/windows-packages.txt"

if [[ ! -f "$kit/lib/cmake/Qt6/qt.toolchain.cmake" ]]; then
    [[ -f "$archive" ]] || { echo "build-windows: the Qt kit $archive is missing" >&2; exit 1; }
    parent="$(dirname "$kit")"
    sudo_cmd=()
    if [[ ! -w "$parent" && $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" mkdir -p "$parent"
    unpack="$(mktemp -d "$parent/.k39-kit.XXXXXX" 2>/dev/null || "${sudo_cmd[@]}" mktemp -d "$parent/.k39-kit.XXXXXX")"
    "${sudo_cmd[@]}" tar xJf "$archive" -C "$unpack"
    "${sudo_cmd[@]}" mv "$unpack/$kit_name" "$kit"
    "${sudo_cmd[@]}" rmdir "$unpack"
fi

# The Linux build's k39-cli, when there is one, for the side-by-side comparison of outputs.
linux_cli="${K39_LINUX_CLI:-$root/build/bin/k39-cli}"
cmake --preset windows -S "$root" -B "$build" \
      -DCMAKE_TOOLCHAIN_FILE="$kit/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DK39_LINUX_CLI="$([[ -x "$linux_cli" ]] && echo "$linux_cli")"
cmake --build "$build"
