#!/usr/bin/env bash
# Whole-process time and peak memory of `quelm-spell -l` over the fortunes text against
# `aspell list` and `hunspell -l`, each measured with /usr/bin/time -v (wall time also taken to the
# millisecond around it, as time -v gives hundredths). The three run in turn, RUNS rounds; the
# table shows the fastest and the median wall time, the user and system time of the median run
# and the highest peak of all runs.
# Usage: compare-cli.sh [BUILD_BIN_DIR [RUNS]]   (default: build-bench/bin of the repository, 5)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
runs=${2:-5}
fortunes=/usr/share/games/fortunes

[ -x "$bin/quelm-spell" ] && [ -f "$bin/ENGLISH.DCT" ] ||
    { echo "compare-cli: no quelm-spell or ENGLISH.DCT in $bin (make bench builds them)" >&2; exit 2; }
for tool in /usr/bin/time aspell hunspell; do
    command -v "$tool" >/dev/null || { echo "compare-cli: $tool is missing (scripts/install-deps)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# quelm-spell without -p reads the editor's user dictionary; the measured one has none.
export XDG_DATA_HOME=$work/data

# The plain fortune files, as the benchmark reads them: no .dat indexes, no .u8 links.
files=()
for f in "$fortunes"/*; do
    [ -f "$f" ] && [ ! -L "$f" ] && [[ $f != *.dat ]] && [[ $f != *.u8 ]] && files+=("$f")
done
[ ${#files[@]} -gt 0 ] || { echo "compare-cli: no fortune files in $fortunes" >&2; exit 2; }
cat "${files[@]}" >"$work/text"

# once NAME COMMAND...: one run, appended to $work/NAME.runs as "wall user sys peakKiB listed".
once() {
    local name=$1
    shift
    local start=$EPOCHREALTIME
    /usr/bin/time -v "$@" <"$work/text" >"$work/out" 2>"$work/time" ||
        { echo "compare-cli: $name failed:" >&2; cat "$work/time" >&2; exit 1; }
    local end=$EPOCHREALTIME
    awk -v listed="$(wc -l <"$work/out")" -v wall="$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" -F': ' '
        /User time/ { user = $2 } /System time/ { sys = $2 }
        /Maximum resident set size/ { rss = $2 }
        END { printf "%.3f %.2f %.2f %d %d\n", wall, user, sys, rss, listed }' \
        "$work/time" >>"$work/$name.runs"
}

# report NAME LABEL: "LABEL fastest median user sys peakKiB listed" from NAME's runs.
report() {
    local file=$work/$1.runs
    local peak fastest
    peak=$(awk 'BEGIN { m = 0 } $4 > m { m = $4 } END { print m }' "$file")
    fastest=$(sort -n -k1,1 "$file" | head -1 | cut -d' ' -f1)
    sort -n -k1,1 "$file" | sed -n "$(((runs + 1) / 2))p" |
        awk -v name="$2" -v peak="$peak" -v fastest="$fastest" \
            '{ printf "%-16s %8s %8s %8s %8s %10d %8d\n", name, fastest, $1, $2, $3, peak, $5 }'
}

# Round by round, each tool once a round, so that a change in the machine's pace meets all three.
for ((i = 0; i < runs; i++)); do
    once quelm "$bin/quelm-spell" -l -d "$bin/ENGLISH.DCT"
    once aspell aspell list --lang=en_US --encoding=utf-8
    once hunspell hunspell -l -i utf-8 -d en_US
done

echo "text: ${#files[@]} fortune files, $(wc -c <"$work/text") bytes; $runs rounds, the tools interleaved"
printf '%-16s %8s %8s %8s %8s %10s %8s\n' command fastest median user sys peak-KiB listed
printf '%-16s %8s %8s %8s %8s %10s %8s\n' '' wall-s wall-s s s '' words
report quelm "quelm-spell -l"
report aspell "aspell list"
report hunspell "hunspell -l"
