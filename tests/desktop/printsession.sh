# Sourced by the tests that print from the real program ($program) to a private cupsd: the display
# and window manager (xsession.sh), the spooler (cupsd.sh), the PDF readers the jobs are checked
# with, and the program's own settings and data folders. Skips as those say.
. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
. "$(dirname "${BASH_SOURCE[0]}")/cupsd.sh"

for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || cups_unavailable "$tool missing (Debian poppler-utils)"
done

mkdir -p "$work/config" "$work/data" "$work/docs"
printf '[Quelm97]\nAutoload=0\n' >"$work/config/Orvane.ini"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program on `document` and waits for its window to take the keyboard.
start_program() {
    "$program" "$1" >>"$work/program.log" 2>&1 &
    pids+=($!)
    activate_window '^Quelm97 - '
}
