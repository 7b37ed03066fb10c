#!/usr/bin/env bash
# k39-cli.exe under wine and the Linux k39-cli, side by side: every command of the table runs
# in each program's own folder holding the same input files, and must give the same exit
# status, the same standard output and error, and byte-identical files.
# Usage: cli_side_by_side.sh LINUX_K39_CLI WINDOWS_K39_CLI_EXE WINE_RUN WINE_STATE
set -euo pipefail
linux_cli="$1"
windows_cli="$2"
wine_run="$3"
wine_state="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The inputs: a channel list, and a configuration with Chinese texts (written as UTF-8 JSON;
# the radio keeps them in GBK, which is where the two systems' conversions must agree).
mkdir -p "$work/inputs"
printf 'Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode,Power\r\n1,,446.00625,,0,Tone,88.5,88.5,FM,High\r\n2,,438.500,-,7.6,,88.5,88.5,NFM,Low\r\n16,,409.7500,,0,,88.5,88.5,FM,High\r\n' \
    > "$work/inputs/channels.csv"
printf '{"messages": ["K39 中文 你好，电台", "第二条 \\"信息\\""], "settings": {"squelch": 5}}\n' \
    > "$work/inputs/texts.json"
printf 'Location,Frequency\n1,999\n' > "$work/inputs/bad.csv"

# One command a line: the arguments, split at spaces. "~" marks a command whose message ends
# with the system's own words for a failure (Windows and Linux word them differently), so
# only the program's first line of the error output is compared.
commands=(
    "new -o new.tw"
    "new --band 6 -o band6.tw"
    "show band6.tw"
    "show band6.tw --json --lang zh"
    "import texts.json --base new.tw -o 中文.tw"
    "show 中文.tw"
    "show 中文.tw --json"
    "show 中文.tw --json --lang zh"
    "import channels.csv --base 中文.tw -o channels.tw"
    "export channels.tw -o exported.csv"
    "export channels.tw"
    "import exported.csv --base new.tw -o again.tw"
    "diff new.tw channels.tw"
    "diff 中文.tw channels.tw --json"
    "diff channels.tw channels.tw"
    "import bad.csv -o bad.tw"
    "~ show missing.tw"
    "show channels.csv"
)

run_all() {
    local dir="$1"
    shift
    cp -r "$work/inputs" "$dir"
    local n=0
    for command in "${commands[@]}"; do
        n=$((n + 1))
        read -r -a args <<<"${command#"~ "}"
        (cd "$dir" && "$@" "${args[@]}" >"$work/$(basename "$dir").$n.out" 2>"$work/$(basename "$dir").$n.err" \
            ; echo $? >"$work/$(basename "$dir").$n.status") || true
    done
}

run_all "$work/linux" "$linux_cli"
run_all "$work/windows" "$wine_run" "$wine_state" "$windows_cli"

failures=0
n=0
for command in "${commands[@]}"; do
    n=$((n + 1))
    if [[ "$command" == "~ "* ]]; then
        for system in linux windows; do
            head -1 "$work/$system.$n.err" >"$work/$system.$n.err-first"
        done
        parts=(status out err-first)
    else
        parts=(status out err)
    fi
    for part in "${parts[@]}"; do
        if ! cmp -s "$work/linux.$n.$part" "$work/windows.$n.$part"; then
            echo "FAIL: k39-cli $command: the $part differs (Linux, then Windows):" >&2
            diff <(cat -A "$work/linux.$n.$part") <(cat -A "$work/windows.$n.$part") | head -20 >&2 || true
            failures=$((failures + 1))
        fi
    done
    echo "k39-cli ${command#"~ "}: status $(cat "$work/linux.$n.status")"
done
# Every file either program wrote, byte for byte.
(cd "$work/linux" && find . -type f | sort) >"$work/linux.files"
(cd "$work/windows" && find . -type f | sort) >"$work/windows.files"
if ! cmp -s "$work/linux.files" "$work/windows.files"; then
    echo "FAIL: the two programs wrote different files:" >&2
    diff "$work/linux.files" "$work/windows.files" >&2 || true
    failures=$((failures + 1))
fi
while read -r file; do
    if [[ -f "$work/windows/$file" ]] && ! cmp -s "$work/linux/$file" "$work/windows/$file"; then
        echo "FAIL: $file differs" >&2
        failures=$((failures + 1))
    fi
done <"$work/linux.files"
echo "$(wc -l <"$work/linux.files") files compared"
# The comparison means something only if the Chinese texts arrived.
grep -q '中文' "$work/linux.7.out" || { echo "FAIL: no Chinese text in show --json" >&2; failures=$((failures + 1)); }
((failures == 0)) && echo "side by side: same output and files" || exit 1
