#!/usr/bin/env bash
# The accessibility tests of the test program ($1, test_app) with a live accessibility bridge, as
# under a screen reader: a display, a session bus and an AT-SPI bus of the test's own (the bus
# launcher in a private dbus-run-session), and Qt's bridge switched on. Offscreen they cannot see
# what the bridge is sent. Skips (77) without dbus-run-session or the AT-SPI bus launcher.
set -euo pipefail
test_program=$1
. "$(dirname "$0")/atspi.sh"
. "$(dirname "$0")/xsession.sh"
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Qt's bridge finds the launcher's org.a11y.Bus on the session bus, or waits for it.
dbus-run-session -- bash -c '
    "$1" --launch-immediately &
    launcher=$!
    status=0
    "$2" --gtest_filter="AccessibilityTest.*" || status=$?
    kill "$launcher"
    wait "$launcher" 2>/dev/null || true
    exit "$status"' accessibility-bus "$atspi_launcher" "$test_program"
