#!/usr/bin/env bash
# Instructions per checked word of Lookup, aspell_speller_check and Hunspell::spell, counted by
# callgrind inside one pass over the words of the fortunes text (the checkPass function only:
# opening the dictionaries and reading the text are not counted); then instructions per
# suggestion list of GetSuggestions and of Aspell in its ultra, fast and default modes.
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

# Instructions per suggestion list on the 200 unknown words of the latency sample, counted inside
# suggestCall only; Aspell in its default mode and in its quicker ultra and fast modes.
echo
printf '%-36s %8s %14s %12s %9s\n' suggester lists instructions per-list entries
for name in GetSuggestions aspell_speller_suggest-ultra aspell_speller_suggest-fast aspell_speller_suggest; do
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='*suggestCall*' \
        "$bench" --benchmark_filter="^Suggest/$name/" \
        --benchmark_out="$work/run.json" --benchmark_out_format=json >/dev/null 2>"$work/log" ||
        { cat "$work/log" >&2; exit 1; }
    python3 - "$work/run.json" "$work/out" "$name" <<'PY'
import json, sys
run = next(r for r in json.load(open(sys.argv[1]))["benchmarks"] if r["run_type"] == "iteration")
lists = run["iterations"]
instructions = next(int(line.split()[1]) for line in open(sys.argv[2]) if line.startswith("summary:"))
print(f"{sys.argv[3]:<36} {lists:8d} {instructions:14d} {instructions / lists:12.0f} {run['entries/call']:9.1f}")
PY
done | tee "$work/lists"
awk '$1 == "GetSuggestions" { ours = $4 } $1 ~ /^aspell/ { a[$1] = $4 }
    END { for (m in a) printf "GetSuggestions uses %.2fx fewer instructions a list than %s\n", a[m] / ours, m }' \
    "$work/lists" | sort
