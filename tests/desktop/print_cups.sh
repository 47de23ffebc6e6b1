#!/usr/bin/env bash
# Printing through a real spooler: the program under Xvfb and openbox prints with Ctrl+P to the
# default queue of a private cupsd (cupsd.sh), and the job as the spooler received it is read back.
#   copies  a three-page text, two copies chosen in the Print dialog: one job of six pages, each
#           with the document's path on top and "Page n of 3" at the foot
#   cancel  Cancel in the progress box during a long job: nothing reaches the queue
# Skips (77) when Xvfb, openbox, xdotool or xprop is missing, and as cupsd.sh says.
set -euo pipefail
program=$1
part=$2
here=$(dirname "$0")
. "$here/printsession.sh"
cups_add_queue Capture default

# Opens `document` in the program and Ctrl+P's Print dialog over it.
open_print_dialog() {
    start_program "$1"
    xdotool key ctrl+p
    activate_window '^Print$'
}

# The non-blank lines of one page of a PDF, without the spaces that lay them out.
page_lines() {
    pdftotext -layout -f "$2" -l "$2" "$1" - | tr -d '\f' | sed -e 's/^ *//' -e 's/ *$//' | grep -v '^$'
}

case "$part" in
copies)
    document="$work/docs/three.txt"
    seq -f 'line %g' 150 >"$document"
    open_print_dialog "$document"
    # Options >> shows the Copies box, six tabs from the printer's name.
    xdotool key alt+o alt+n Tab Tab Tab Tab Tab Tab
    xdotool type 2
    xdotool key Return
    job=$(cups_first_job Capture)
    pages=$(pdfinfo "$job" | sed -n 's/^Pages: *//p')
    [ "$pages" = 6 ] || fail "the job has ${pages:-no} pages, not 2 copies of 3"
    for page in 1 2 3 4 5 6; do
        page_lines "$job" "$page" >"$work/page$page"
        n=$(((page - 1) % 3 + 1))
        [ "$(head -1 "$work/page$page")" = "$document" ] ||
            fail "page $page begins '$(head -1 "$work/page$page")', not the title $document"
        [ "$(tail -1 "$work/page$page")" = "Page $n of 3" ] ||
            fail "page $page ends '$(tail -1 "$work/page$page")', not 'Page $n of 3'"
    done
    [ "$(sed -n 2p "$work/page1")" = "line 1" ] || fail "page 1 does not begin with line 1"
    grep -qx 'line 150' "$work/page3" || fail "page 3 does not hold line 150"
    for page in 1 2 3; do
        cmp -s "$work/page$page" "$work/page$((page + 3))" ||
            fail "page $((page + 3)) is not a copy of page $page"
    done
    echo "one job of six pages: two copies of three, each page titled and numbered"
    ;;
cancel)
    # 333,333 short lines: thousands of pages, far more than print before the Cancel lands.
    document="$work/docs/long.txt"
    seq 333333 | sed 's/.*/x/' >"$document"
    open_print_dialog "$document"
    xdotool key Return
    activate_window 'Printing\.\.\.$'
    xdotool key Return
    # The job is handed over or dropped before the box saying it was aborted shows.
    activate_window '^Information$'
    [ -z "$(cups_jobs Capture)" ] || fail "a cancelled job reached the queue: $(lpstat -W all -o Capture)"
    xdotool key Return
    echo "Cancel left no job in the queue"
    ;;
*)
    fail "no part named $part"
    ;;
esac
