#!/usr/bin/env bash
# Instructions, counted by callgrind offscreen, of the editor's measured steps against their bare
# Qt yardsticks in the same process: loading 1,000,000 bytes (Documents::LoadDocument against
# bareLoad, a QPlainTextEdit::setPlainText of the same text), Replace All of 10,000 needles in the
# real window (FindReplace::ReplaceDialog1Replace against replaceEvery, a QTextDocument::find and
# insertText loop), and start-up (the whole child process of bench_startup as Quelm97 against the
# bare QMainWindow + QPlainTextEdit). Deterministic, unlike the timings.
# Usage: count-instructions.sh [BUILD_BIN_DIR]   (default: build-bench/bin)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../../build-bench/bin}
command -v valgrind >/dev/null || { echo "count-instructions: valgrind is missing" >&2; exit 2; }
for b in bench_load bench_replacewindow bench_startup; do
    [ -x "$bin/$b" ] || { echo "count-instructions: no $b in $bin (make bench builds it)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# profile NAME COMMAND...: a callgrind profile of the command in $work/NAME.
profile() {
    local name=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$work/$name" "$@" >/dev/null 2>&1
}
# inclusive NAME FUNCTION: instructions of FUNCTION and what it calls, in profile NAME. The awk
# scripts read to the end: an early exit would fail the pipe, and the script with it.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$work/$1" 2>/dev/null |
        awk -v f="$2" '!found && index($0, f) && !/=>/ { gsub(",", "", $1); print $1; found = 1 }'
}
total() {
    callgrind_annotate "$work/$1" 2>/dev/null |
        awk '!found && /PROGRAM TOTALS/ { gsub(",", "", $1); print $1; found = 1 }'
}
# calls NAME CALLER CALLEE: how often CALLER called CALLEE, in profile NAME.
calls() {
    callgrind_annotate --threshold=100 --tree=calling "$work/$1" 2>/dev/null |
        awk -v caller="$2" -v callee="$3" '
            / \* / { inside = index($0, caller) > 0; next }
            inside && / > / && index($0, callee) { s = $0; sub(/.*\(/, "", s); sub(/x\).*/, "", s); gsub(",", "", s); n += s }
            END { print n + 0 }'
}
row() { # LABEL OURS BARE
    awk -v l="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-34s %8.1f M %8.1f M %7.2fx\n", l, a / 1e6, b / 1e6, a / b }'
}

profile load "$bin/bench_load" --benchmark_filter='^BM_LoadDocumentUntilShown' --benchmark_min_time=0
profile replace "$bin/bench_replacewindow" --benchmark_filter='10000Needles' --benchmark_min_time=0
profile quelm "$bin/bench_startup" --startup-child=quelm
profile bare "$bin/bench_startup" --startup-child=bare

printf '%-34s %10s %10s %8s\n' step ours 'bare Qt' ratio
row "load 1 MB until shown" "$(inclusive load 'quelmLoad(')" "$(inclusive load 'bareLoad(')"
echo "  of ours: decodeText (bytes to text, line ends noted) $(($(inclusive load 'app::decodeText(') / 1000000)) M, the control's line-break check $(($(inclusive load 'plainTextBreaksAsNormalized(') / 1000)) k"
row "Replace All, 10,000 in 1 MB" "$(inclusive replace 'FindReplace::ReplaceDialog1Replace(')" "$(inclusive replace 'replaceEvery(')"
replaceAll=$(inclusive replace 'FindReplace::ReplaceDialog1Replace(')
share() { awk -v part="$1" -v whole="$replaceAll" 'BEGIN { printf "%.0f M (%.1f %%)", part / 1e6, 100 * part / whole }'; }
echo "  staysWithinViewWidth: $(share "$(inclusive replace 'MemoEdit::staysWithinViewWidth(')"), toQt: $(share "$(inclusive replace 'MemoEdit::toQt(')"), window activations by MemoChange: $(calls replace 'CommandState::MemoChange()' 'QWidget::activateWindow()') in $(calls replace 'FindReplace::ReplaceDialog1Replace(' 'edit::replaceMatches(') Replace All"
row "start-up, whole process" "$(total quelm)" "$(total bare)"
