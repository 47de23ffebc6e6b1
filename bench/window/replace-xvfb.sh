#!/usr/bin/env bash
# Replace All in the real window on an X server with a window manager: bench_replacewindow run
# under Xvfb and openbox with Qt's xcb platform, where window activation and cursor changes are
# round trips to the server. Prints the benchmark's table (each figure against the bare
# QPlainTextEdit timed in the same iterations), then the CPU time that the benchmark process,
# the X server and the window manager spent, read from /proc.
# Usage: replace-xvfb.sh [BUILD_BIN_DIR [DISPLAY_NUMBER]]   (default: build-bench/bin, 99)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
display=:${2:-99}

[ -x "$bin/bench_replacewindow" ] ||
    { echo "replace-xvfb: no bench_replacewindow in $bin (make bench builds it)" >&2; exit 2; }
for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "replace-xvfb: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done

# shellcheck source=xsession.sh
. "$here/xsession.sh"
xvfb=
wm=
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
start_x_session replace-xvfb "$display"

xvfb0=$(cpu "$xvfb")
wm0=$(cpu "$wm")
DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/bench_replacewindow" 2>/dev/null &
bench=$!
last=0
# The benchmark's own CPU, read while it runs: its /proc entry goes with it.
while kill -0 "$bench" 2>/dev/null; do
    now=$(cpu "$bench")
    [ "$now" != 0 ] && last=$now
    sleep 0.05
done
wait "$bench"
awk -v b="$last" -v x="$(($(cpu "$xvfb") - xvfb0))" -v w="$(($(cpu "$wm") - wm0))" '
    BEGIN { printf "CPU seconds: benchmark %.2f, Xvfb %.2f, openbox %.2f\n", b / 1e9, x / 1e9, w / 1e9 }'
