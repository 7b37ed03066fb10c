#!/usr/bin/env bash
# Builds the Debian package, checks its dependencies and contents, and runs the packaged
# k39-cli from an unpacked copy.
set -euo pipefail
build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
deb="$(ls "$work"/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "$(basename "$deb"): Depends: $depends"
for wanted in libc6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    if ! grep -q "$wanted" <<<"$depends"; then
        echo "the package does not depend on $wanted" >&2
        exit 1
    fi
done
contents="$(dpkg-deb -c "$deb")"
for path in ./usr/bin/k39 ./usr/bin/k39-cli ./usr/share/applications/k39.desktop \
            ./usr/share/icons/hicolor/scalable/apps/k39.svg "./usr/share/k39/K39 Soft Name.txt" \
            ./usr/lib/udev/rules.d/60-k39-cables.rules \
            ./usr/share/k39/channel-sets/pmr446.csv; do
    if ! grep -qF "$path" <<<"$contents"; then
        echo "the package lacks $path" >&2
        exit 1
    fi
done
dpkg-deb -x "$deb" "$work/root"
[[ "$("$work/root/usr/bin/k39-cli" --version)" == "k39-cli $version" ]]
# The packaged rule grants the logged-in user a CH340 cable and keeps ModemManager off it.
rule="$work/root/usr/lib/udev/rules.d/60-k39-cables.rules"
grep -q 'ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="7523", TAG+="uaccess", ENV{ID_MM_DEVICE_IGNORE}="1"' "$rule" ||
    { echo "the udev rule does not cover the CH340 cable" >&2; exit 1; }
echo "package test passed"
