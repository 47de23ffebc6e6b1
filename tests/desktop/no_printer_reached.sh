#!/usr/bin/env bash
# No test reaches a printer, whatever printers the machine has: the printing tests run while the
# environment names a spooler whose default queue takes every job, and they must pass with no job
# reaching it. Arguments: pairs of a test program and its GoogleTest filter.
set -euo pipefail
. "$(dirname "$0")/cupsd.sh"
cups_add_queue Everything default

while [ $# -ge 2 ]; do
    if ! QT_QPA_PLATFORM=offscreen "$1" --gtest_filter="$2" >"$work/run.log" 2>&1; then
        cat "$work/run.log"
        echo "FAIL: $(basename "$1") --gtest_filter=$2 fails beside a default printer"
        exit 1
    fi
    grep -q '^\[       OK \]' "$work/run.log" || { echo "FAIL: no test of $1 matches $2"; exit 1; }
    shift 2
done

jobs=$(cups_jobs Everything)
[ -z "$jobs" ] || { echo "FAIL: the tests printed: $(lpstat -W all -o Everything)"; exit 1; }
# The queue would have listed a job that reached it.
echo control >"$work/control.txt"
lp -d Everything "$work/control.txt" >/dev/null
[ "$(cups_jobs Everything | wc -l)" -eq 1 ] || { echo "FAIL: lpstat lists no job sent by lp"; exit 1; }
echo "no job reached the default queue"
