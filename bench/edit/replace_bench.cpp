#include "edit/search.h"
#include "platform/core/qteventpump.h"
#include "platform/memoedit.h"
#include "platform/qtsystem.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 20000;
constexpr int Occurrences = 10000;
const QString Needle = QStringLiteral("needle");
const QString Pin = QStringLiteral("pin");

// How the needle stands in its line. Inside a word, Qt's plain-text layout rescans every line for
// the widest one each time the replacement shortens the widest line laid out so far.
enum Placement { SeparateWord, InsideWord };

// 20,000 lines of 48 characters and a line break: 1,000,000 characters as the control counts
// them, with the needle on every other line.
QString sampleText(Placement placement, const QString& lineBreak) {
    const QString filler = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing");
    const QString gap = placement == SeparateWord ? QStringLiteral(" ") : QString();
    QString text;
    text.reserve(Lines * 50);
    for (int i = 0; i < Lines; ++i) {
        QString line = i % 2 == 0 ? filler.left(21) + gap + Needle + gap + filler.mid(27) : filler;
        line.truncate(48);
        text += line + lineBreak;
    }
    return text;
}

// The end-of-text box, answered at once.
class QuietPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString&, platform::Buttons) override {
        return platform::Answer::Ok;
    }
};

void BM_ReplaceAll(benchmark::State& state) {
    const QString text = sampleText(Placement(state.range(0)), "\r\n");
    platform::MemoEdit memo(false);
    platform::QtSystem system;
    platform::QtEventPump events;
    QuietPrompts prompts;
    int changes = 0;
    const edit::SearchHost host{memo, system, prompts, events, [&] { ++changes; }};
    for (auto _ : state) {
        state.PauseTiming();
        memo.setText(text);
        changes = 0;
        edit::SearchState search;
        state.ResumeTiming();
        edit::replaceMatches({Needle, Pin, {}, true}, search, host);
    }
    if (memo.textLength() != 1000000 - Occurrences * 3 || changes != Occurrences)
        state.SkipWithError("Replace All missed occurrences");
}

// What the text control itself does, with none of the search rules around it.
void BM_BareFindAndInsert(benchmark::State& state) {
    const QString text = sampleText(Placement(state.range(0)), "\n");
    QPlainTextEdit edit;
    QTextDocument* document = edit.document();
    int replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        document->setPlainText(text);
        replaced = 0;
        state.ResumeTiming();
        QTextCursor cursor(document);
        while (!(cursor = document->find(Needle, cursor)).isNull()) {
            cursor.insertText(Pin);
            ++replaced;
        }
    }
    if (replaced != Occurrences)
        state.SkipWithError("the bare loop missed occurrences");
}

BENCHMARK(BM_ReplaceAll)
    ->ArgName("insideWord")
    ->Arg(SeparateWord)
    ->Arg(InsideWord)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFindAndInsert)
    ->ArgName("insideWord")
    ->Arg(SeparateWord)
    ->Arg(InsideWord)
    ->Unit(benchmark::kMillisecond);

} // namespace
