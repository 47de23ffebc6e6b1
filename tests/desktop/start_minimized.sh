#!/usr/bin/env bash
# Start Minimized under a real window manager: ten starts of the program under Xvfb and openbox,
# each of which must map the window iconic from the first moment it exists and keep it so past
# the minimize timer's tick. Skips (77) when Xvfb, openbox, xdotool or xprop is missing.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"

mkdir -p "$work/config" "$work/data/Quelm97"
printf '[Quelm97]\nLaunchMinimized=1\nTop=100\nLeft=100\n' >"$work/config/Orvane.ini"
: >"$work/data/Quelm97/Quelm97.txt"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"

state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }

failures=0
for run in $(seq 10); do
    "$program" &
    pid=$!
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --name '^Quelm97 - ' 2>/dev/null | head -1) || true
        [ -n "$window" ] && [ -n "$(state "$window")" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || echo "start $run: no window after 30 s"
    first=$(state "$window")
    sleep 1.5
    later=$(state "$window")
    echo "start $run: $first, then $later"
    [ "$first" = Iconic ] && [ "$later" = Iconic ] || failures=$((failures + 1))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
[ "$failures" -eq 0 ] || { echo "$failures of 10 starts were not minimized"; exit 1; }
