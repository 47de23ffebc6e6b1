#!/usr/bin/env bash
# What a spooler can do to a job, with the program under Xvfb and openbox printing to the queues of
# a private cupsd (cupsd.sh); each job is read back as the spooler received it.
#   refused  a queue that rejects jobs: Ctrl+P then Print warns "Printing malfunction, try
#            again.", the toolbar's Print too, Print Quick, Print Selected and Eject Page each
#            show an error box, and nothing reaches the queue
#   paper    US Legal chosen in Print Setup on a queue whose own default is A4: the job from
#            Ctrl+P is laid out on Legal and asks for it
#   preview  Print in Print Preview with two copies chosen: the progress box shows and the job
#            holds both copies
#   question the wide-line question closed by its title bar's close button comes again at the
#            next wide line; No then prints
#   queues   test_edit's PrintingQueue tests, given a held queue and a refusing one
#   keep     after a Print to File, the toolbar's Print writes a new file beside it and leaves
#            the first one as it was
# Skips (77) when Xvfb, openbox, xdotool or xprop is missing, and as cupsd.sh says.
set -euo pipefail
program=$1
part=$2
here=$(dirname "$0")
. "$here/printsession.sh"

# Runs a File menu item by its mnemonic.
file_menu() {
    activate_window '^Quelm97 - '
    xdotool key alt+f
    wait_window '^File$|^Quelm97 - ' >/dev/null
    xdotool key "$1"
}

# Waits for a box named `title`, then answers it with `key`.
answer_box() {
    activate_window "$1"
    xdotool key "$2"
    wait_gone "$1"
}

wait_gone() {
    for _ in $(seq 300); do
        [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    fail "the window $1 stays"
}

# The toolbar's Print has no key: a click on the fourteenth button, at x = 6 + 28 n and the middle
# of the toolbar under the menu bar.
click_toolbar_print() {
    local id
    id=$(wait_window '^Quelm97 - ')
    xdotool mousemove --window "$id" $((6 + 28 * 13 + 14)) 40 click 1
}

# Waits until `file` is a whole PDF document.
wait_pdf() {
    for _ in $(seq 300); do
        pdfinfo "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no PDF file $1: $(ls "$(dirname "$1")")"
}

pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }

case "$part" in
refused)
    cups_add_queue Capture default
    document="$work/docs/short.txt"
    seq -f 'line %g' 20 >"$document"
    cupsreject Capture
    start_program "$document"
    xdotool key ctrl+p
    answer_box '^Print$' Return
    answer_box '^Warning$' Return
    # Formatted printing warns with its own words; the plain commands show the error box.
    for command in toolbar:Warning quick:Error selected:Error eject:Error; do
        activate_window '^Quelm97 - '
        case "${command%:*}" in
        toolbar) click_toolbar_print ;;
        quick) xdotool key ctrl+r; answer_box '^Confirm$' Return ;;
        selected) xdotool key ctrl+Home shift+Down ctrl+l; answer_box '^Confirm$' Return ;;
        eject) xdotool key ctrl+e ;;
        esac
        answer_box "^${command#*:}\$" Return
    done
    [ -z "$(cups_jobs Capture)" ] || fail "a refused job is in the queue: $(lpstat -W all -o Capture)"
    echo "a queue that refuses jobs: a box for each command, nothing in the queue"
    ;;
paper)
    lpadmin -p Paper -E -v capture:/ -P "$here/fixtures/paper.ppd" || fail "lpadmin -p Paper"
    lpadmin -d Paper
    document="$work/docs/short.txt"
    seq -f 'line %g' 20 >"$document"
    start_program "$document"
    file_menu u
    id=$(wait_window '^Page Setup$')
    activate_window '^Page Setup$'
    # The paper list holds the queue's two papers, A4 first: the wheel over it moves to Legal.
    xdotool mousemove --window "$id" 217 78 click 5
    answer_box '^Page Setup$' Return
    activate_window '^Quelm97 - '
    xdotool key ctrl+p
    answer_box '^Print$' Return
    job=$(cups_first_job Paper)
    size=$(pdfinfo "$job" | sed -n 's/^Page size: *//p')
    case "$size" in 612*" x 1008"*) ;; *) fail "the job is laid out on $size, not Legal";; esac
    # The scheduler's socket as a URI host, so that ipptool asks the private cupsd.
    socket=$(printf '%s' "$CUPS_SERVER" | sed 's|/|%2F|g')
    media=$(ipptool -tv "ipp://$socket/jobs/${job##*/}" /dev/stdin <<'IPP' | sed -n 's/^ *media (.*) = //p'
{
    OPERATION Get-Job-Attributes
    GROUP operation-attributes-tag
    ATTR charset attributes-charset utf-8
    ATTR naturalLanguage attributes-natural-language en
    ATTR uri job-uri $uri
    ATTR name requesting-user-name $user
    ATTR keyword requested-attributes media
}
IPP
)
    [ "$media" = Legal ] || fail "the job asks for media ${media:-none}, not Legal"
    echo "Legal from Print Setup: the job from Ctrl+P is laid out on Legal and asks for it"
    ;;
preview)
    cups_add_queue Capture default
    # Hundreds of pages a copy, so that the progress box stays up long enough to be seen.
    document="$work/docs/long.txt"
    seq -f 'line %g' 20000 >"$document"
    start_program "$document"
    file_menu v
    activate_window '^Print Preview'
    # Ctrl+P there is its Print button.
    xdotool key ctrl+p
    activate_window '^Print$'
    # Options >> shows the Copies box, six tabs from the printer's name.
    xdotool key alt+o alt+n Tab Tab Tab Tab Tab Tab
    xdotool type 2
    xdotool key Return
    wait_window 'Printing\.\.\.$' >/dev/null
    job=$(cups_first_job Capture)
    pages=$(pages_of "$job")
    [ $((pages % 2)) = 0 ] && [ "$pages" -gt 2 ] || fail "the job has $pages pages, not two copies"
    second=$((pages / 2 + 1))
    pdftotext -l 1 "$job" "$work/first.txt"
    pdftotext -f "$second" -l "$second" "$job" "$work/second.txt"
    grep -qx 'line 1' "$work/second.txt" && cmp -s "$work/first.txt" "$work/second.txt" ||
        fail "page $second does not begin the second copy"
    echo "Print in the preview: the progress box, and a job of two copies ($pages pages)"
    ;;
question)
    cups_add_queue Capture default
    # Two lines of 300 characters, each wider than any page, with a short line between them.
    document="$work/docs/wide.txt"
    long=$(printf 'w%.0s' $(seq 300))
    printf '%s\nshort\n%s\n' "$long" "$long" >"$document"
    start_program "$document"
    xdotool key ctrl+p
    first=$(wait_window '^Warning$')
    activate_window '^Warning$'
    # Alt+F4 is openbox's close, the title bar's close button.
    xdotool key alt+F4
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | grep -qx "$first" || break
        sleep 0.1
    done
    activate_window '^(Warning|Print)$'
    [ "$(xdotool getactivewindow getwindowname)" = Warning ] ||
        fail "closing the question went on to print instead of asking at the next wide line"
    answer_box '^Warning$' Escape
    answer_box '^Print$' Return
    job=$(cups_first_job Capture)
    [ "$(pages_of "$job")" -ge 1 ] || fail "No printed nothing"
    echo "the closed question came again at the next wide line; No then printed"
    ;;
keep)
    cups_add_queue Capture default
    document="$work/docs/short.txt"
    seq -f 'line %g' 20 >"$document"
    start_program "$document"
    xdotool key ctrl+p
    activate_window '^Print$'
    # The last entry of the printers is Print to File (PDF), whose file is ~/Quelm97.pdf.
    xdotool key alt+n End Return
    first="$HOME/Quelm97.pdf"
    wait_pdf "$first"
    cp "$first" "$work/first.pdf"
    click_toolbar_print
    wait_pdf "$HOME/Quelm97-2.pdf"
    activate_window '^Quelm97 - '
    xdotool key ctrl+r
    answer_box '^Confirm$' Return
    wait_pdf "$HOME/Quelm97-3.pdf"
    cmp -s "$first" "$work/first.pdf" || fail "the first file was written over"
    [ -z "$(cups_jobs Capture)" ] || fail "a job went to the queue instead of the file"
    echo "a file printed before is kept: the next commands wrote Quelm97-2.pdf and Quelm97-3.pdf"
    ;;
queues)
    # `program` is test_edit here: the printing commands against a held and a refusing queue.
    cups_add_queue Held
    cupsdisable Held
    cups_add_queue Refusing
    cupsreject -r "paper jam" Refusing
    QUELM_TEST_CUPSD=$CUPS_SERVER "$program" --gtest_filter='PrintingQueue.*' --gtest_brief=1
    [ -n "$(cups_jobs Held not-completed)" ] || fail "the held job is not in its queue"
    [ -z "$(cups_jobs Refusing)" ] || fail "a refused job is in the queue"
    ;;
*)
    fail "no part named $part"
    ;;
esac
