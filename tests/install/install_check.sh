#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets there: the
# installed k39-cli runs, the desktop entry validates, the icon is a well-formed SVG, and
# the installed window finds its installed texts (its title comes from them).
set -euo pipefail
build="$1"
version="$2"
tool="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

printed="$("$prefix/bin/k39-cli" --version)"
if [[ "$printed" != "k39-cli $version" ]]; then
    echo "the installed k39-cli --version printed: $printed" >&2
    exit 1
fi
desktop-file-validate "$prefix/share/applications/k39.desktop"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/k39.svg"
test -f "$prefix/share/k39/K39 Soft Name.txt"
test -f "$prefix/lib/udev/rules.d/60-k39-cables.rules"
"$prefix/bin/k39-cli" new --list-sets | grep -q "^pmr446"

export XDG_CONFIG_HOME="$prefix/config"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORM_PLUGIN_PATH
"$prefix/bin/k39" >"$prefix/k39.log" 2>&1 &
pid=$!
if ! window="$("$tool" close k39)"; then
    kill "$pid" 2>/dev/null || true
    cat "$prefix/k39.log" >&2
    exit 1
fi
wait "$pid"
echo "$window"
# A first start is in Chinese: the Chinese title of the installed custom-names file.
if [[ "$window" != *'title "未命名 — k39 写频软件"'* ]]; then
    echo "the installed window did not show the installed title" >&2
    exit 1
fi
echo "install test passed"
