#!/usr/bin/env bash
# Replace All in the real program as a user starts it: quelm97 under Xvfb and openbox opens a
# 1,000,000-character file with "needle" on every other line (10,000 hits), F4 opens Replace,
# xdotool types the texts and presses Alt+A; the time runs from that key to the window manager
# mapping the end-of-text box (seen by xev on the root window, so nothing polls the server), the
# CPU of the program, Xvfb and openbox over the same span is read from /proc in nanoseconds.
# Done ROUNDS times, each round interleaved with bench_replacewindow's real-window figure for the
# same work on the same server, so that the benchmark can be held against the program.
# CASE picks the text: needles (the above), wide (10,000 lines of 98 characters, the needle in
# each, wider than the window) or longline (one line of 100,000 characters, a needle in every 91).
# Usage: replace-program.sh [BUILD_BIN_DIR [DISPLAY_NUMBER [ROUNDS [CASE]]]]
#        (build-bench/bin, 99, 7, needles)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
display=:${2:-99}
rounds=${3:-7}
case=${4:-needles}
for tool in Xvfb openbox xdotool xev; do
    command -v "$tool" >/dev/null || { echo "replace-program: $tool is missing" >&2; exit 2; }
done
[ -x "$bin/quelm97" ] && [ -x "$bin/bench_replacewindow" ] ||
    { echo "replace-program: no quelm97 or bench_replacewindow in $bin" >&2; exit 2; }

# shellcheck source=xsession.sh
. "$here/xsession.sh"
work=$(mktemp -d)
xvfb=
wm=
program=
trap 'kill $program $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
start_x_session replace-program "$display"
export DISPLAY=$display HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# The benchmark's texts, and the benchmark that times the same work.
case $case in
needles) # 20,000 lines of 48 characters and CR LF, the needle on every other one
    filter=10000Needles
    awk 'BEGIN { f = "lorem ipsum dolor sit amet consectetur adipiscing"
        for (i = 0; i < 20000; i++) {
            line = (i % 2 == 0) ? substr(f, 1, 21) " needle " substr(f, 28) : f
            printf "%s\r\n", substr(line, 1, 48) } }' >"$work/needles.txt" ;;
wide)
    filter=WideLines/10000
    awk 'BEGIN { f = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et dolore magna"
        line = substr(substr(f, 1, 21) " needle " substr(f, 28), 1, 98)
        for (i = 0; i < 10000; i++) printf "%s\r\n", line }' >"$work/needles.txt" ;;
longline)
    filter=OneLongLine/100000
    awk 'BEGIN { u = "lorem ipsum dolor sit amet needle consectetur adipiscing elit do eiusmod tempor incididunt "
        while (length(t) < 100000) t = t u
        printf "%s", substr(t, 1, 100000) }' >"$work/needles.txt" ;;
*)
    echo "replace-program: no case $case (needles, wide, longline)" >&2
    exit 2 ;;
esac

windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

for ((round = 1; round <= rounds; round++)); do
    "$bin/quelm97" "$work/needles.txt" >/dev/null 2>&1 &
    program=$!
    xdotool search --sync --onlyvisible --pid "$program" >/dev/null
    sleep 1
    xdotool key F4
    for _ in $(seq 100); do [ "$(windows "$program")" -ge 2 ] && break; sleep 0.05; done
    sleep 0.5
    xdotool type --delay 20 needle
    xdotool key Tab
    xdotool type --delay 20 pin
    coproc maps { exec stdbuf -oL xev -root -event substructure; }
    sleep 0.5
    p0=$(cpu "$program") x0=$(cpu "$xvfb") w0=$(cpu "$wm")
    start=$EPOCHREALTIME
    xdotool key alt+a
    while read -r event <&"${maps[0]}" && [[ $event != MapNotify* ]]; do :; done
    end=$EPOCHREALTIME
    p1=$(cpu "$program") x1=$(cpu "$xvfb") w1=$(cpu "$wm")
    kill "$maps_PID" "$program"
    wait "$program" 2>/dev/null || true
    program=
    awk -v r="$round" -v a="$start" -v b="$end" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) \
        'BEGIN { printf "round %d: quelm97 Replace All ('"$case"') to the end box %.0f ms; CPU quelm97 %.0f ms, Xvfb %.0f ms, openbox %.0f ms\n", r, (b - a) * 1000, p / 1e6, x / 1e6, w / 1e6 }'
    bench=$(QT_QPA_PLATFORM=xcb "$bin/bench_replacewindow" --benchmark_filter="$filter" 2>/dev/null |
        awk '/^BM_/ { bare = ""; for (i = 1; i <= NF; i++) if ($i ~ /^bare_ms=/) bare = substr($i, 9)
            ms = $2; if ($3 == "s") ms *= 1000; printf "%s %s\n", ms, bare }')
    read -r bench_ms bare_ms <<<"$bench"
    awk -v r="$round" -v m="$bench_ms" -v bare="$bare_ms" -v p=$((p1 - p0)) -v a="$start" -v b="$end" \
        'BEGIN { printf "round %d: bench_replacewindow %.0f ms to the end box and the repainted window (bare Qt %.1f ms); %.2fx the program'"'"'s CPU, %.2fx its time\n", r, m, bare, m / (p / 1e6), m / ((b - a) * 1000) }'
    awk -v m="$bench_ms" -v p=$((p1 - p0)) -v a="$start" -v b="$end" \
        -v bare="$bare_ms" 'BEGIN { printf "%.3f %.3f %.3f %.3f\n", (b - a) * 1000, p / 1e6, m, bare }' >>"$work/rounds"
done
# Medians over the rounds: a single start of the program varies more than the benchmark's mean.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
program_ms=$(awk '{ print $1 }' "$work/rounds" | median)
cpu_ms=$(awk '{ print $2 }' "$work/rounds" | median)
bench_ms=$(awk '{ print $3 }' "$work/rounds" | median)
bare_ms=$(awk '{ print $4 }' "$work/rounds" | median)
awk -v t="$program_ms" -v c="$cpu_ms" -v m="$bench_ms" -v bare="$bare_ms" 'BEGIN { printf "median of %d rounds: quelm97 %.0f ms to the end box (CPU %.0f ms), bench_replacewindow %.0f ms: the program takes %.2fx the benchmark, %.2fx the bare Qt yardstick (%.1f ms)\n", '"$rounds"', t, c, m, t / m, t / bare, bare }'
