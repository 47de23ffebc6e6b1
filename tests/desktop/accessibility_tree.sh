#!/usr/bin/env bash
# The real program ($1) as a screen reader finds it over AT-SPI: a display, a session bus and an
# AT-SPI bus of the test's own, Qt's bridge switched on, and accessibility_tree.py reading the
# window through pyatspi. Skips (77) without dbus-run-session, the AT-SPI bus launcher or pyatspi.
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/atspi.sh"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi missing"; exit 77; }
. "$here/xsession.sh"
mkdir -p "$work/config" "$work/data"
printf '[Quelm97]\nAutoload=0\n' >"$work/config/Orvane.ini"
printf 'first\nsecond\nthird line\n' >"$work/three.txt"
chmod 700 "$work"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" \
    HOME="$work" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export -f wait_window activate_window
dbus-run-session -- bash -c '
    "$2" --launch-immediately &
    launcher=$!
    "$3" "$4" &
    program=$!
    status=0
    activate_window THREE.TXT && /usr/bin/python3 "$1/accessibility_tree.py" || status=$?
    kill "$program" "$launcher"
    wait "$program" "$launcher" 2>/dev/null || true
    exit "$status"' accessibility-tree "$here" "$atspi_launcher" "$program" "$work/three.txt"
