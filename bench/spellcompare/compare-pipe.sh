#!/usr/bin/env bash
# The ispell pipe on one very long line: `quelm-spell -a` against `aspell -a` on the fortunes text
# (made 10 MB by repeating it) as a single line, and on the same text in its own lines, which is
# the yardstick: a checker that is linear in the line takes about as long for both.
# Usage: compare-pipe.sh [BUILD_BIN_DIR [MEGABYTES]]   (default: build-bench/bin, 10)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
megabytes=${2:-10}
fortunes=/usr/share/games/fortunes

[ -x "$bin/quelm-spell" ] && [ -f "$bin/ENGLISH.DCT" ] ||
    { echo "compare-pipe: no quelm-spell or ENGLISH.DCT in $bin (make bench builds them)" >&2; exit 2; }
command -v aspell >/dev/null || { echo "compare-pipe: aspell is missing (scripts/install-deps)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# quelm-spell without -p reads the editor's user dictionary; the measured one has none.
export XDG_DATA_HOME=$work/data

files=()
for f in "$fortunes"/*; do
    [ -f "$f" ] && [ ! -L "$f" ] && [[ $f != *.dat ]] && [[ $f != *.u8 ]] && files+=("$f")
done
[ ${#files[@]} -gt 0 ] || { echo "compare-pipe: no fortune files in $fortunes" >&2; exit 2; }
# ispell clients send "^" before each line so that a line is never taken for a command.
cat "${files[@]}" | tr -d '\r' | grep -v '^%$' >"$work/one"
: >"$work/text"
while [ "$(stat -c %s "$work/text")" -lt $((megabytes * 1000000)) ]; do cat "$work/one" >>"$work/text"; done
head -c $((megabytes * 1000000)) "$work/text" | sed 's/^/^/' >"$work/lines"
{ printf '^'; head -c $((megabytes * 1000000)) "$work/text" | tr '\n' ' '; printf '\n'; } >"$work/line"

# measure NAME INPUT COMMAND...: prints "NAME wall-seconds answer-lines".
measure() {
    local name=$1 input=$2
    shift 2
    local start=$EPOCHREALTIME
    "$@" <"$input" >"$work/out"
    local end=$EPOCHREALTIME
    awk -v name="$name" -v a="$start" -v b="$end" -v n="$(wc -l <"$work/out")" \
        'BEGIN { printf "%-34s %9.2f %9d\n", name, b - a, n }'
}

echo "text: ${#files[@]} fortune files repeated to $(stat -c %s "$work/line") bytes"
printf '%-34s %9s %9s\n' command wall-s lines
measure "quelm-spell -a, text in lines" "$work/lines" "$bin/quelm-spell" -a -d "$bin/ENGLISH.DCT"
measure "quelm-spell -a, one line" "$work/line" "$bin/quelm-spell" -a -d "$bin/ENGLISH.DCT"
measure "aspell -a, text in lines" "$work/lines" aspell -a --lang=en_US --encoding=utf-8
measure "aspell -a, one line" "$work/line" aspell -a --lang=en_US --encoding=utf-8
