# Sourced by the real-window benchmarks: an X server with a window manager of their own, and the
# CPU a process has used.

# start_x_session NAME DISPLAY: Xvfb on DISPLAY with openbox, their pids in $xvfb and $wm; the
# caller's EXIT trap ends them. Exits with a message from NAME when the display is taken.
start_x_session() {
    local name=$1 display=$2
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    kill -0 "$xvfb" 2>/dev/null || { echo "$name: Xvfb could not take $display (in use?)" >&2; exit 2; }
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
}

# cpu PID: nanoseconds the process has run, all its threads; 0 once it has gone.
cpu() { { cat /proc/"$1"/task/*/schedstat 2>/dev/null || true; } | awk '{ s += $1 } END { printf "%.0f", s }'; }
