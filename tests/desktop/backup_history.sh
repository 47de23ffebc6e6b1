#!/usr/bin/env bash
# The backup history's "done when" in the real window under Xvfb and openbox: type a paragraph, a
# backup, select all and delete, a backup, Restore from Backup brings the paragraph back as a
# modified document with the file untouched until Ctrl+S. The test program ($1) holds the real
# window. Skips (77) when Xvfb, openbox or xdotool is missing.
set -euo pipefail
test_program=$1
. "$(dirname "$0")/xsession.sh"

mkdir -p "$work/config" "$work/data" "$work/docs"
printf '[Quelm97]\nAutoload=0\nBackupInterval=1\n' >"$work/config/Orvane.ini"
printf 'Notes\n' >"$work/docs/notes.txt"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" \
    HOME="$work" QUELM_DOCUMENT="$work/docs/notes.txt"
"$test_program"
# The copies are private.
history="$work/data/Quelm97/history"
[ "$(stat -c %a "$history")" = 700 ] || { echo "FAIL: $history is not 0700"; exit 1; }
for f in "$history"/*.history; do
    [ "$(stat -c %a "$f")" = 600 ] || { echo "FAIL: $f is not 0600"; exit 1; }
done
