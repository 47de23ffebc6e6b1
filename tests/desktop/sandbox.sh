# Sourced by the desktop tests (xsession.sh and cupsd.sh source it): a scratch folder `work`,
# removed at the end after everything in `pids` has stopped, and no way from anything started here
# to the machine's printers (cupsd.sh gives a spooler of the test's own instead).
if [ -z "${sandbox_work:-}" ]; then
    work=$(mktemp -d)
    sandbox_work=$work
    pids=()
    cleanup() {
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
        # A stopped process may still be writing into the folder.
        for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
        rm -rf "$work"
    }
    trap cleanup EXIT
    export CUPS_SERVER="$work/no-cupsd.sock" CUPS_SERVERROOT="$work"
    unset PRINTER LPDEST
fi
