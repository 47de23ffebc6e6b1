#!/usr/bin/env bash
# Another program changes the open document while the real program, under Xvfb and openbox, holds
# unsaved changes: the bar shows above the text without taking the keyboard, and each answer,
# given by its Alt key, does what it says with no text lost. A file deleted under the window is
# written back by Quit & Save. The bar is seen by its colour on screen. Skips (77) when Xvfb,
# openbox, xdotool or ImageMagick's import is missing.
set -euo pipefail
program=$1
command -v import >/dev/null || { echo "skipped: import missing"; exit 77; }
. "$(dirname "$0")/xsession.sh"

mkdir -p "$work/config" "$work/data" "$work/docs"
printf '[Quelm97]\nAutoload=0\nRecoverUnsaved=1\n' >"$work/config/Orvane.ini"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
recovery="$work/data/Quelm97/recovery"
notes="$work/docs/notes.txt"

fail() { echo "FAIL: $*"; exit 1; }

# The colour of a pixel just under the toolbar: the bar's when it shows, the text's otherwise.
below_toolbar() {
    import -window "$(wait_window '^Quelm97 - ')" -crop 1x1+5+64 -depth 8 -format '%[hex:p{0,0}]' info:
}
bar_is() {
    for _ in $(seq 100); do
        local colour
        colour=$(below_toolbar)
        if [ "$1" = shown ] && [ "$colour" = FFF4C2 ]; then return 0; fi
        if [ "$1" = hidden ] && [ "$colour" != FFF4C2 ]; then return 0; fi
        sleep 0.1
    done
    fail "the bar is not $1 (colour $(below_toolbar))"
}

# Waits until a live recovery file holds `text`: the keys reached the text.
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
    activate_window '^Quelm97 - '
    sleep 0.3
    xdotool key ctrl+End
}

ended() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    fail "the program did not end (a question left open?)"
}

expect_file() {
    printf '%b' "$2" >"$work/expected"
    cmp -s "$1" "$work/expected" || fail "$3: '$(cat "$1")' instead of '$(cat "$work/expected")'"
}

# Another program's version, put in place by a rename as sync tools do.
theirs() {
    printf '%b' "$1" >"$work/docs/.notes.sync"
    mv -f "$work/docs/.notes.sync" "$notes"
}

# Starts on `plan`, types "mine", lets another program replace the file, and waits for the bar;
# then types " more", which must still go into the text.
edit_while_theirs_arrives() {
    printf 'plan\n' >"$notes"
    start "$notes"
    xdotool type --delay 30 -- "mine"
    recovery_holds "mine"
    theirs 'plan\ntheirs\n'
    bar_is shown
    xdotool type --delay 30 -- " more"
    recovery_holds "mine more"
}

# Keep Both: my text beside the file, theirs in the window.
edit_while_theirs_arrives
xdotool key alt+b
bar_is hidden
conflict=$(find "$work/docs" -name 'notes (conflict * *).txt' | head -1)
[ -n "$conflict" ] || fail "no conflict copy in $(ls "$work/docs")"
expect_file "$conflict" 'plan\nmine more' "the conflict copy"
xdotool key F12
ended
expect_file "$notes" 'plan\ntheirs\n' "the file after Keep Both"
rm -f "$conflict"

# Take Theirs: my text kept in the recovery folder first.
edit_while_theirs_arrives
xdotool key alt+r
bar_is hidden
kept=$(find "$recovery" -name 'kept-*.kept' | head -1)
[ -n "$kept" ] || fail "no kept copy in $recovery"
grep -qF "mine more" "$kept" || fail "the kept copy lacks the text"
xdotool key F12
ended
expect_file "$notes" 'plan\ntheirs\n' "the file after Take Theirs"

# Keep Mine: the next save writes over theirs without a question.
edit_while_theirs_arrives
xdotool key alt+m
bar_is hidden
xdotool key F12
ended
expect_file "$notes" 'plan\nmine more' "the file after Keep Mine"

# Deleted under the window: Quit & Save writes the text back.
printf 'keep me\n' >"$notes"
start "$notes"
rm "$notes"
xdotool key F12
ended
expect_file "$notes" 'keep me\n' "the file written back"
echo "Keep Both, Take Theirs, Keep Mine and a deleted file: no text lost"
