/*
 * Times the text control's cheap queries, its position conversions and a selection change on one
 * large text. The benchmarks share a single control, filled on first use before a timed loop
 * starts, so a selection set by one is what the next one finds.
 */
#include "platform/memoedit.h"

#include <benchmark/benchmark.h>

using platform::MemoEdit;

namespace {

// 1,000,000 characters in 20,000 lines of 48 characters and CR LF.
MemoEdit& bigMemo() {
    static MemoEdit* memo = [] {
        // Never deleted, so its destructor does not run during exit.
        auto* m = new MemoEdit();
        m->setText((QString(48, 'x') + "\r\n").repeated(20000));
        m->setSelection(500000, 600000);
        return m;
    }();
    return *memo;
}

// What the toolbar refresh asks on every mouse move.
void BM_LengthSelectionCanUndo(benchmark::State& state) {
    const MemoEdit& memo = bigMemo();
    for (auto _ : state) {
        benchmark::DoNotOptimize(memo.textLength());
        benchmark::DoNotOptimize(memo.selection());
        benchmark::DoNotOptimize(memo.canUndo());
    }
}
BENCHMARK(BM_LengthSelectionCanUndo);

void BM_WindowsToQtAtTheEnd(benchmark::State& state) {
    const MemoEdit& memo = bigMemo();
    const int end = memo.textLength();
    for (auto _ : state)
        benchmark::DoNotOptimize(memo.toQt(end));
}
BENCHMARK(BM_WindowsToQtAtTheEnd);

void BM_QtToWindowsAtTheEnd(benchmark::State& state) {
    const MemoEdit& memo = bigMemo();
    // Qt counts a line break as one and adds a final paragraph separator: 20,000 x 49 + 1 =
    // 980,001, so the end position is 980,000.
    const int end = memo.document()->characterCount() - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(memo.toWindows(end));
}
BENCHMARK(BM_QtToWindowsAtTheEnd);

void BM_SetSelectionAtTheEnd(benchmark::State& state) {
    MemoEdit& memo = bigMemo();
    const int end = memo.textLength();
    for (auto _ : state)
        memo.setSelection(end - 10, end);
}
BENCHMARK(BM_SetSelectionAtTheEnd);

} // namespace
