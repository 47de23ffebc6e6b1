# Sourced by the tests that drive the real program: a display of their own under Xvfb with openbox
# running, in the sandbox of sandbox.sh (`work`, and `pids` of everything to stop at the end), and
# wait_window and activate_window to find the program's windows by name.
# Skips (77) when Xvfb, openbox, xdotool or xprop is missing.
export QT_QPA_PLATFORM=xcb
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
. "$(dirname "${BASH_SOURCE[0]}")/sandbox.sh"

# Xvfb picks a free display number and writes it to the pipe.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 -u "$fd" display
export DISPLAY=":$display"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
# Openbox drops a map request that comes in the moment after it announces itself.
sleep 1

# The id of the first visible window whose name matches the pattern, waiting up to 30 s for it.
wait_window() {
    local id=""
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "FAIL: no window named $1" >&2
    exit 1
}

# Raises and focuses the window named like the pattern; a window just mapped may refuse at first.
activate_window() {
    local id
    id=$(wait_window "$1") || exit 1
    for _ in $(seq 50); do
        xdotool windowactivate --sync "$id" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "FAIL: cannot activate $1" >&2
    exit 1
}
