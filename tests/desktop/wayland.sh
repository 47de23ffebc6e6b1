#!/usr/bin/env bash
# The program on the Wayland platform under a headless weston of its own (own runtime folder and
# socket): the real program started on a file must map its window and keep running, then every
# window is opened in-process (wayland_windows) and screenshotted. weston offers no input
# injection, so the windows are driven from inside. Skips (77) when weston or the Qt Wayland
# plugin is missing, except as root, where scripts/install-deps could have installed them.
set -euo pipefail
windows=$1 program=$2 file=$3
here=$(dirname "$0")

missing() {
    echo "$1"
    [ "$(id -u)" -eq 0 ] && { echo "failed: run scripts/install-deps"; exit 1; }
    exit 77
}
command -v weston >/dev/null || missing "skipped: weston missing"
command -v weston-screenshooter >/dev/null || missing "skipped: weston-screenshooter missing"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1 || missing "skipped: qt6-wayland missing"

# The scratch folder, the cleanup of everything in `pids`, no way to the machine's printers.
. "$here/sandbox.sh"

# Waits until the log `file` of the process `pid` holds what the sed script `found` prints (a
# line, then q), at most `seconds`. tail follows the log as it is written and sed reads it line
# by line, so the wait ends with the line itself; it ends at once when the process does.
await() {
    local seconds=$1 pid=$2 file=$3 found=$4 status=0
    rm -f "$work/follow" "$work/found"
    mkfifo "$work/follow"
    tail -n +1 -F --pid="$pid" "$file" >"$work/follow" 2>/dev/null &
    local follower=$!
    timeout "$seconds" sed -n -u "$found" <"$work/follow" >"$work/found" || status=$?
    kill "$follower" 2>/dev/null || true
    wait "$follower" 2>/dev/null || true
    [ -s "$work/found" ] && return 0
    [ "$status" -eq 124 ] && return 124
    return 1
}
# Says why a wait ended without its line, the time limit or the end of the process, and fails.
failed() {
    local status=$1 what=$2 log=$3
    tail -n 40 "$log"
    if [ "$status" -eq 124 ]; then
        echo "$what: still not there at the time limit"
    else
        echo "$what: the process ended"
    fi
    exit 1
}

mkdir -m 700 "$work/runtime"
mkdir -p "$work/config" "$work/data" "$work/shots"
# A plain background, no panel and no animations: a screenshot changes only where the program
# drew, and a closed window is gone from the next one.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export HOME="$work" WAYLAND_DISPLAY=quelm-wayland QT_QPA_PLATFORM=wayland
unset DISPLAY

# The limits are generous: on a loaded machine (or under the sanitizers) each step takes many
# times its usual second, and a slow step must not look like a broken one.
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
weston_pid=$!
pids+=("$weston_pid")
# weston listens before it loads the shell, and launches the shell's client once it is loaded.
status=0
await 60 "$weston_pid" "$work/weston.log" '/launching .*weston-desktop-shell/ { p; q }' ||
    status=$?
[ "$status" -eq 0 ] || failed "$status" "weston did not start" "$work/weston.log"
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log"; echo "no weston socket"; exit 1; }

# The real program: its protocol log shows the main window's title set and a frame committed.
printf '[Quelm97]\nAutoload=0\n' >"$work/config/Orvane.ini"
WAYLAND_DEBUG=client "$program" "$file" 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")
await 120 "$program_pid" "$work/program.log" \
    '/xdg_toplevel@[0-9]*\.set_title("Quelm97 - README\.MD")/,$ { /wl_surface@[0-9]*\.attach(wl_buffer/ { p; q } }' ||
    status=$?
[ "$status" -eq 0 ] || failed "$status" "the program showed no window on Wayland" "$work/program.log"
(cd "$work/shots" && timeout 60 weston-screenshooter) || { echo "weston-screenshooter failed or hung"; exit 1; }
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended on its own"; exit 1; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
echo "the program showed its window on Wayland"

QUELM_SHOTS="$work/shots" "$windows"
ls "$work/shots"
if [ -n "${QUELM_KEEP_SHOTS:-}" ]; then cp "$work"/shots/*.png "$QUELM_KEEP_SHOTS"/; fi
