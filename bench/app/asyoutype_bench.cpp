// Check Spelling As You Type against the same window with it off, in the same run:
//  - load: a 1,000,000-character text put into the control and shown (on: the lines in view
//    underlined), and, on, until the idle pass has checked every line;
//  - typing at the end of that text, CPU per character, each key painted;
//  - a text of random letters (every word unknown): the longest the event loop is kept from
//    other events while the idle pass checks it, and while the user pages down and types.
// The texts: the words of the fortunes files (a few unknown names among them), ten to a line,
// and random letters, both 1,000,000 characters as the control counts them.
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/qtservices.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "spell/engine/charsets.h"
#include "spell/ui/asyoutype.h"
#include "support/fortunes.h"
#include "support/programfolder.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using spell::ui::SpellAsYouType;

using namespace app;
using namespace spell;

namespace {

constexpr int TextLength = 1000000;
// Room left at the end of the text for the typing benchmark's keys (a line break counts two).
constexpr int TypedKeys = 4000;

struct Quelm {
    QTemporaryDir dir;
    SilentPrompts prompts;
    SystemInFolder system{dir.path(), SystemInFolder::Dictionary::English};
    QtServices qt{dir.path() + QStringLiteral("/Orvane.ini")};
    Services services = qt.services({.prompts = &prompts, .system = &system});
    TMainQuelm95 window{services, nullptr};

    explicit Quelm(bool underline) {
        window.show();
        if (underline)
            window.commands().item(QStringLiteral("mnuSpellAsYouType"))->trigger();
        QApplication::processEvents();
    }
    platform::MemoEdit& memo() { return *window.MainMemo(); }
    SpellAsYouType& checker() { return window.spellAsYouType(); }
    void showText() {
        QApplication::processEvents();
        memo().viewport()->repaint();
    }
    void checkAll() {
        while (checker().isOn() && !checker().isComplete())
            QApplication::processEvents();
    }
};

// Words ten to a line up to `length` characters as the control counts them.
QString linesOf(const std::function<QString()>& nextWord, int length) {
    QString text;
    int counted = 0;
    int inLine = 0;
    for (;;) {
        const QString word = nextWord();
        if (counted + word.size() + 2 > length)
            break;
        const bool lineEnd = ++inLine == 10;
        text += word;
        text += lineEnd ? QLatin1Char('\n') : QLatin1Char(' ');
        counted += int(word.size()) + (lineEnd ? 2 : 1);
        if (lineEnd)
            inLine = 0;
    }
    return text;
}

QString proseText(int length) {
    std::size_t next = 0;
    const auto& words = fortuneText().oem;
    return linesOf([&] { return OemToDisplay(words[next++ % words.size()]); }, length);
}

QString randomLetters(int length) {
    QRandomGenerator random(19);
    return linesOf(
        [&] {
            QString word;
            for (int n = 2 + int(random.bounded(8)); n > 0; --n)
                word += QChar(u'a' + random.bounded(26));
            return word;
        },
        length);
}

void BM_Load(benchmark::State& state) {
    const bool underline = state.range(0) != 0;
    const bool whole = state.range(1) != 0;
    Quelm quelm(underline);
    const QString text = proseText(TextLength);
    if (underline && !quelm.checker().isOn())
        state.SkipWithError("no dictionary");
    for (auto _ : state) {
        quelm.memo().setText(text);
        quelm.showText();
        if (whole)
            quelm.checkAll();
    }
    state.counters["characters"] = quelm.memo().textLength();
    state.counters["underlined_in_view"] = double(quelm.checker().underlines().size());
}
BENCHMARK(BM_Load)
    ->ArgNames({"underline", "whole"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One line of random letters, every word unknown: the underline checks what shows before the
// first paint and the rest when idle.
QString randomLine(int length) {
    return randomLetters(length + length / 10)
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .left(length);
}

void BM_LoadOneLongLine(benchmark::State& state) {
    const bool underline = state.range(0) != 0;
    Quelm quelm(underline);
    const QString text = randomLine(800000);
    if (underline && !quelm.checker().isOn())
        state.SkipWithError("no dictionary");
    for (auto _ : state) {
        quelm.memo().setText(text);
        quelm.showText();
    }
    state.counters["characters"] = quelm.memo().textLength();
    state.counters["underlined_in_view"] = double(quelm.checker().underlines().size());
}
BENCHMARK(BM_LoadOneLongLine)
    ->ArgName("underline")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void typeKey(platform::MemoEdit& memo, QChar ch) {
    const int key = ch == u' '    ? Qt::Key_Space
                    : ch == u'\n' ? Qt::Key_Return
                                  : Qt::Key_A + (ch.unicode() - u'a');
    const QString text = ch == u'\n' ? QStringLiteral("\r") : QString(ch);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&memo, &press);
    QApplication::sendEvent(&memo, &release);
}

void BM_TypeAtEnd(benchmark::State& state) {
    Quelm quelm(state.range(0) != 0);
    if (state.range(0) != 0 && !quelm.checker().isOn())
        state.SkipWithError("no dictionary");
    quelm.memo().setText(proseText(TextLength - TypedKeys - TypedKeys / 10));
    quelm.showText();
    quelm.checkAll();
    quelm.memo().moveCursor(QTextCursor::End);
    quelm.showText();
    // Known words and misspellings alike, a line at a time.
    const QString typed = QStringLiteral("the quick brown fox jumsp over teh lazy dog and cat\n");
    int n = 0;
    for (auto _ : state) {
        typeKey(quelm.memo(), typed[n++ % typed.size()]);
        quelm.showText();
    }
    state.counters["characters"] = quelm.memo().textLength();
}
BENCHMARK(BM_TypeAtEnd)
    ->ArgName("underline")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(TypedKeys)
    ->Unit(benchmark::kMicrosecond);

// The longest gap between two turns of a zero-time timer: how long the loop was kept busy.
class StallProbe {
public:
    StallProbe() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start(0);
        clock_.start();
    }
    double longestMs() const { return double(longest_) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

void BM_RandomLettersStall(benchmark::State& state) {
    const bool underline = state.range(0) != 0;
    Quelm quelm(false);
    const QString text = randomLetters(TextLength - TypedKeys);
    double longest = 0;
    for (auto _ : state) {
        quelm.memo().setText(text);
        quelm.showText();
        StallProbe probe;
        if (underline)
            quelm.window.commands().item(QStringLiteral("mnuSpellAsYouType"))->trigger();
        quelm.showText();
        quelm.checkAll();
        for (int page = 0; page < 20; ++page) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(&quelm.memo(), &down);
            quelm.showText();
            for (QChar ch : QStringLiteral("qzx "))
                typeKey(quelm.memo(), ch);
            quelm.showText();
        }
        longest = std::max(longest, probe.longestMs());
        if (underline != quelm.checker().isOn())
            state.SkipWithError("no dictionary");
        if (underline)
            quelm.window.commands().item(QStringLiteral("mnuSpellAsYouType"))->trigger();
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_RandomLettersStall)
    ->ArgName("underline")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The same 800,000-character line: the longest the event loop waits while the underline checks
// it all, and the CPU per key typed in the middle of it.
void BM_OneLongLineStall(benchmark::State& state) {
    const bool underline = state.range(0) != 0;
    Quelm quelm(false);
    const QString text = randomLine(800000);
    double longest = 0;
    for (auto _ : state) {
        quelm.memo().setText(text);
        quelm.showText();
        StallProbe probe;
        if (underline)
            quelm.window.commands().item(QStringLiteral("mnuSpellAsYouType"))->trigger();
        quelm.showText();
        quelm.checkAll();
        longest = std::max(longest, probe.longestMs());
        if (underline != quelm.checker().isOn())
            state.SkipWithError("no dictionary");
        if (underline)
            quelm.window.commands().item(QStringLiteral("mnuSpellAsYouType"))->trigger();
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_OneLongLineStall)
    ->ArgName("underline")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_TypeInOneLongLine(benchmark::State& state) {
    Quelm quelm(state.range(0) != 0);
    if (state.range(0) != 0 && !quelm.checker().isOn())
        state.SkipWithError("no dictionary");
    quelm.memo().setText(randomLine(800000));
    quelm.showText();
    quelm.checkAll();
    quelm.memo().setSelection(400000, 400000);
    quelm.showText();
    const QString typed = QStringLiteral("the quick brown fox jumsp over teh lazy dog ");
    int n = 0;
    for (auto _ : state) {
        typeKey(quelm.memo(), typed[n++ % typed.size()]);
        quelm.showText();
    }
}
BENCHMARK(BM_TypeInOneLongLine)
    ->ArgName("underline")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace
