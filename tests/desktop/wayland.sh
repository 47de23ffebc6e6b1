#!/usr/bin/env bash
# The program on the Wayland platform under a headless weston of its own (own runtime folder and
# socket): the real program started on a file must map its window and keep running, then every
# window is opened in-process (wayland_windows) and screenshotted. weston offers no input
# injection, so the windows are driven from inside. Skips (77) when weston or the Qt Wayland
# plugin is missing, except as root, where scripts/install-deps could have installed them.
set -euo pipefail
windows=$1 program=$2 file=$3

missing() {
    echo "$1"
    [ "$(id -u)" -eq 0 ] && { echo "failed: run scripts/install-deps"; exit 1; }
    exit 77
}
command -v weston >/dev/null || missing "skipped: weston missing"
command -v weston-screenshooter >/dev/null || missing "skipped: weston-screenshooter missing"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-generic.so >/dev/null 2>&1 || missing "skipped: qt6-wayland missing"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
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

weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && grep -q "launching.*desktop-shell" "$work/weston.log" && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/weston.log"; echo "weston did not start"; exit 1; }
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log"; echo "no weston socket"; exit 1; }

# The real program: its protocol log shows the main window's title set and a frame committed.
printf '[Quelm97]\nAutoload=0\n' >"$work/config/Orvane.ini"
WAYLAND_DEBUG=client "$program" "$file" 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")
shown=""
for _ in $(seq 600); do
    if sed -n '/xdg_toplevel@[0-9]*\.set_title("Quelm97 - README\.MD")/,$p' "$work/program.log" |
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer'; then
        shown=yes
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
[ -n "$shown" ] || { tail -n 40 "$work/program.log"; echo "the program showed no window on Wayland"; exit 1; }
(cd "$work/shots" && weston-screenshooter) || { echo "weston-screenshooter failed"; exit 1; }
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended on its own"; exit 1; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
echo "the program showed its window on Wayland"

QUELM_SHOTS="$work/shots" "$windows"
ls "$work/shots"
if [ -n "${QUELM_KEEP_SHOTS:-}" ]; then cp "$work"/shots/*.png "$QUELM_KEEP_SHOTS"/; fi
