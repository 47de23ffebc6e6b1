#!/usr/bin/env bash
# Unsaved text survives kill -9: the real program under Xvfb and openbox is typed into, killed,
# started again, and Yes to the offer must give back exactly the text, which Save As or Quit & Save
# then writes: an untitled text, a UTF-8 document and a Windows-1252 one. A clean close leaves no
# recovery file. Skips (77) when Xvfb, openbox or xdotool is missing.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"

mkdir -p "$work/config" "$work/data" "$work/docs"
printf '[Quelm97]\nAutoload=0\n' >"$work/config/Orvane.ini"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
recovery="$work/data/Quelm97/recovery"

fail() { echo "FAIL: $*"; exit 1; }

# Waits until a live recovery file holds `text` (as UTF-8).
recovery_holds() {
    for _ in $(seq 300); do
        for f in "$recovery"/*.recovery; do
            [ -f "$f" ] && grep -qF -- "$1" "$f" && return 0
        done
        sleep 0.1
    done
    fail "no recovery file holds '$1'"
}

start() {
    "$program" "$@" >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
}

focus_text() {
    activate_window '^Quelm97 - '
    sleep 0.3
    xdotool key ctrl+End
}

# Types into a new window, kills it, restarts it with the same arguments and answers Yes. The
# typed text is ASCII: xdotool's typing of other characters is not reliable under Xvfb (the
# in-process tests type them).
type_kill_restore() {
    local typed=$1
    shift
    start "$@"
    focus_text
    xdotool type --delay 30 -- "$typed"
    recovery_holds "$typed"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    start "$@"
    activate_window '^Confirm$'
    xdotool key alt+y
    wait_window '^Quelm97 - ' >/dev/null
    sleep 0.5
}

expect_bytes() {
    cmp -s "$1" "$2" || fail "$3: $(od -c "$1" | head -5) instead of $(od -c "$2" | head -5)"
}

ended() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    fail "the program did not end"
}

# Untitled: Save As writes the restored text.
type_kill_restore 'Draft after kill, 5 EUR'
xdotool key ctrl+a
activate_window 'Save'
sleep 0.3
xdotool type --delay 10 -- "$work/docs/untitled.txt"
xdotool key Return
for _ in $(seq 100); do [ -s "$work/docs/untitled.txt" ] && break; sleep 0.1; done
printf 'Draft after kill, 5 EUR' >"$work/expected"
expect_bytes "$work/docs/untitled.txt" "$work/expected" "untitled"
xdotool key F12
ended

# Documents in UTF-8 and in Windows-1252: the disk stays as it was until Quit & Save.
printf 'caf\xc3\xa9 first\n' >"$work/docs/utf8.txt"
printf 'caf\xe9 first\r\n' >"$work/docs/cp1252.txt"
cp "$work/docs/utf8.txt" "$work/utf8.orig"
cp "$work/docs/cp1252.txt" "$work/cp1252.orig"
type_kill_restore 'typed 2 EUR' "$work/docs/utf8.txt"
expect_bytes "$work/docs/utf8.txt" "$work/utf8.orig" "utf8 before the save"
xdotool key F12
ended
printf 'caf\xc3\xa9 first\ntyped 2 EUR' >"$work/expected"
expect_bytes "$work/docs/utf8.txt" "$work/expected" "utf8"

type_kill_restore 'typed 3 EUR' "$work/docs/cp1252.txt"
expect_bytes "$work/docs/cp1252.txt" "$work/cp1252.orig" "cp1252 before the save"
xdotool key F12
ended
printf 'caf\xe9 first\r\ntyped 3 EUR' >"$work/expected"
expect_bytes "$work/docs/cp1252.txt" "$work/expected" "cp1252"

left=$(find "$recovery" -type f | wc -l)
[ "$left" -eq 0 ] || fail "$left files left in $recovery: $(ls "$recovery")"
echo "restored and saved: untitled, UTF-8, Windows-1252; no recovery file left"
