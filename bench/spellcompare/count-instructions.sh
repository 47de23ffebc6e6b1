#!/usr/bin/env bash
# Instructions per checked word of Lookup, aspell_speller_check and Hunspell::spell, counted by
# callgrind inside one pass over the words of the fortunes text (the checkPass function only:
# opening the dictionaries and reading the text are not counted).
# Usage: count-instructions.sh [BUILD_BIN_DIR]   (default: build-bench/bin of the repository)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
bench=$bin/bench_spellcompare
[ -x "$bench" ] || { echo "count-instructions: no $bench (make bench builds it)" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "count-instructions: valgrind is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-28s %12s %14s %12s\n' checker words instructions per-word
for name in Lookup aspell_speller_check Hunspell::spell; do
    # A minimum time of 0 makes each repetition stop after its first iteration: one pass.
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='*checkPass*' \
        "$bench" --benchmark_filter="^Check/$name/" --benchmark_min_time=0 \
        --benchmark_out="$work/run.json" --benchmark_out_format=json >/dev/null 2>"$work/log" ||
        { cat "$work/log" >&2; exit 1; }
    python3 - "$work/run.json" "$work/out" "$name" <<'PY'
import json, sys
runs = [r for r in json.load(open(sys.argv[1]))["benchmarks"] if r["run_type"] == "iteration"]
words = sum(r["words"] * r["iterations"] for r in runs)
instructions = next(int(line.split()[1]) for line in open(sys.argv[2]) if line.startswith("summary:"))
print(f"{sys.argv[3]:<28} {words:12.0f} {instructions:14d} {instructions / words:12.0f}")
PY
done
