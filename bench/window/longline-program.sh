#!/usr/bin/env bash
# One long line in the real program under Xvfb and openbox, against a bare QMainWindow holding a
# QPlainTextEdit with the same file (bench_startup --bare-editor), started in turn in each round:
# the CPU each uses in five idle seconds with the caret blinking in an 800,000-character line.
# The line is generated here: English-like words, no line break.
# Usage: longline-program.sh [BUILD_BIN_DIR [DISPLAY_NUMBER [ROUNDS]]]   (build-bench/bin, 99, 3)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
display=:${2:-99}
rounds=${3:-3}
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "longline-program: $tool is missing" >&2; exit 2; }
done
[ -x "$bin/quelm97" ] && [ -x "$bin/bench_startup" ] ||
    { echo "longline-program: no quelm97 or bench_startup in $bin" >&2; exit 2; }

# shellcheck source=xsession.sh
. "$here/xsession.sh"
work=$(mktemp -d)
xvfb=
wm=
program=
trap 'kill $program $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
start_x_session longline-program "$display"
export DISPLAY=$display QT_QPA_PLATFORM=xcb HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

awk 'BEGIN { f = "when the work is done the light falls on the field and the people go home "
    while (n < 800000) { printf "%s", f; n += length(f) } }' | head -c 800000 >"$work/line.txt"

# idle NAME COMMAND...: milliseconds of CPU the started program uses in five idle seconds.
idle() {
    local name=$1
    shift
    "$@" >/dev/null 2>&1 &
    program=$!
    xdotool search --sync --onlyvisible --pid "$program" >/dev/null
    # Loaded, painted and settled before the count starts.
    sleep 3
    local c0 c1
    c0=$(cpu "$program")
    sleep 5
    c1=$(cpu "$program")
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=
    awk -v n="$name" -v c=$((c1 - c0)) 'BEGIN { printf "%s %.1f\n", n, c / 1e6 }'
}

for ((round = 1; round <= rounds; round++)); do
    idle quelm97 "$bin/quelm97" "$work/line.txt" >>"$work/rounds"
    idle bare "$bin/bench_startup" "--bare-editor=$work/line.txt" >>"$work/rounds"
    tail -2 "$work/rounds" | awk -v r="$round" '{ v[$1] = $2 }
        END { printf "round %d: 5 s idle with an 800,000-character line: quelm97 %.0f ms CPU, bare Qt %.0f ms\n", r, v["quelm97"], v["bare"] }'
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
q=$(awk '$1 == "quelm97" { print $2 }' "$work/rounds" | median)
b=$(awk '$1 == "bare" { print $2 }' "$work/rounds" | median)
awk -v q="$q" -v b="$b" -v r="$rounds" 'BEGIN { printf "median of %d rounds: idle CPU quelm97 %.0f ms, bare Qt %.0f ms in 5 s: %.2fx bare\n", r, q, b, (b > 0 ? q / b : 0) }'
