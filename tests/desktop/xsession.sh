# Sourced by the tests that drive the real program: a display of their own under Xvfb with openbox
# running, in the sandbox of sandbox.sh (`work`, and `pids` of everything to stop at the end).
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
