// F7 over 1,000,000 characters of known words, from the command to the end message, against
// `quelm-spell -l` and `hunspell -l` over the same text in the same run; and the CPU a waiting
// question uses.
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/ui/absspell.h"
#include "spell/ui/spell32.h"
#include "support/fortunes.h"
#include "support/programfolder.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace spell::ui;

using namespace app;
using namespace spell;

namespace {

constexpr int TextLength = 1000000;

// Counts the end messages and answers every box OK.
class EndMessagePrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString& text,
                             platform::Buttons) override {
        // The text is stored before the callback runs, so a caller can still check which message
        // came last.
        last = text;
        ++shown;
        // An empty std::function throws when called, and the idle benchmark sets none.
        if (onMessage)
            onMessage();
        return platform::Answer::Ok;
    }
    QString last;
    int shown = 0;
    std::function<void()> onMessage;
};

// Member order matters: the folder exists before the paths made from it, and services holds
// pointers to prompts and system, so both are built first. The window comes last and is therefore
// destroyed first, while everything it was given is still alive.
struct Quelm {
    QTemporaryDir dir;
    EndMessagePrompts prompts;
    SystemInFolder system{dir.path(), SystemInFolder::Dictionary::English};
    QtServices qt{dir.path() + QStringLiteral("/Orvane.ini")};
    Services services = qt.services({.prompts = &prompts, .system = &system});
    TMainQuelm95 window{services, nullptr};

    Quelm() { window.show(); }
    void spellCheck() { window.commands().item(QStringLiteral("mnuSpellCheck"))->trigger(); }
};

// Known words of the fortunes text, one space apart, a line break after every tenth, up to
// 1,000,000 characters as the text control counts them (a line break is two).
const QString& knownText() {
    // Built on the first call and kept, so the dictionary work stays outside the timed loops, and
    // the window and both list programs get the same words.
    static const QString text = [] {
        SilentPrompts prompts;
        TDictionary dictionary(prompts);
        dictionary.Open(englishDictionaryPath(), QStringLiteral("NO-USER-WORDS.TXT"));
        QString result;
        int length = 0;
        int inLine = 0;
        for (const std::string& word : fortuneText().oem) {
            if (!dictionary.Lookup(word))
                continue;
            const QString shown = OemToDisplay(word);
            // Room is kept for the longer separator, a line break of two. At length 999,990 a word
            // of 8 still fits exactly, while one of 9 would make 1,000,001 and ends the text.
            if (length + shown.size() + 2 > TextLength)
                break;
            result += shown;
            const bool lineEnd = ++inLine == 10;
            result += lineEnd ? QLatin1Char('\n') : QLatin1Char(' ');
            length += int(shown.size()) + (lineEnd ? 2 : 1);
            if (lineEnd)
                inLine = 0;
        }
        dictionary.Close();
        return result;
    }();
    return text;
}

// Writes the known words to disk once. The static folder lasts until the program exits, so the
// file is there for each list run. It holds a bare line feed per line, one byte where the control
// counts two.
QString knownTextFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("known.txt"));
        // Leaving the lambda destroys the QFile, which flushes and closes it before a checker
        // reads the path.
        QFile file(p);
        file.open(QIODevice::WriteOnly);
        file.write(knownText().toUtf8());
        return p;
    }();
    return path;
}

void BM_F7ToEndMessage(benchmark::State& state) {
    Quelm quelm;
    quelm.window.MainMemo()->setText(knownText());
    state.counters["characters"] = quelm.window.MainMemo()->textLength();
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 elapsed = 0;
        // The clock is read inside the prompt, so the figure stops when the end message arrives
        // and leaves out what follows the OK. The lambda refers to this iteration's locals and
        // must be set again before each trigger.
        quelm.prompts.onMessage = [&] { elapsed = clock.nsecsElapsed(); };
        clock.start();
        quelm.spellCheck();
        state.SetIterationTime(double(elapsed) / 1e9);
    }
    // Another last message means the run did not end as a check of known words should, so its time
    // is not reported as a result.
    if (quelm.prompts.last != QStringLiteral("No errors found. Spell checking complete..."))
        state.SkipWithError("the check asked a question or failed");
}
BENCHMARK(BM_F7ToEndMessage)->UseManualTime()->Unit(benchmark::kMillisecond);

// Starts a new process per iteration, so the time includes the program's start and its loading of
// the dictionary as well as the checking. Output goes to the null device, so no pipe has to be
// drained.
void runList(benchmark::State& state, const QString& program, const QStringList& arguments) {
    const QString input = knownTextFile();
    for (auto _ : state) {
        QProcess process;
        process.setStandardInputFile(input);
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        // waitForFinished is also false when the program could not be started, so a missing
        // checker ends here too.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the checker failed");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void BM_QuelmSpellList(benchmark::State& state) {
    // quelm-spell is expected in the same folder as the English dictionary.
    const QString bin = QFileInfo(englishDictionaryPath()).absolutePath();
    runList(state, bin + QStringLiteral("/quelm-spell"),
            {QStringLiteral("-l"), QStringLiteral("-d"), englishDictionaryPath()});
}
BENCHMARK(BM_QuelmSpellList)->UseManualTime()->Unit(benchmark::kMillisecond);

// The input encoding must match the toUtf8 that wrote the file.
void BM_HunspellList(benchmark::State& state) {
    runList(state, QStringLiteral("hunspell"),
            {QStringLiteral("-l"), QStringLiteral("-i"), QStringLiteral("utf-8"),
             QStringLiteral("-d"), QStringLiteral("en_US")});
}
BENCHMARK(BM_HunspellList)->UseManualTime()->Unit(benchmark::kMillisecond);

// Covers all threads of the process: 1 s and 500,000,000 ns give 1.5.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A question waits two seconds before Close answers it; the figure is the CPU time the process
// used meanwhile, as a share of the wall time.
void BM_IdleWaitingQuestion(benchmark::State& state) {
    Quelm quelm;
    quelm.window.MainMemo()->setText(QStringLiteral("the catx sat"));
    for (auto _ : state) {
        double cpuStart = 0;
        QElapsedTimer wall;
        double cpuShare = 0;
        // Both timers are set before spellCheck, which does not return until the question is
        // closed. The first 200 ms are left out, so opening the dialog does not count as waiting.
        QTimer::singleShot(200, [&] {
            cpuStart = processCpuSeconds();
            wall.start();
        });
        // The window measured is 2200 - 200 = 2000 ms; 0.02 s of CPU in it gives a share of 0.01,
        // shown as 1 percent.
        QTimer::singleShot(2200, [&] {
            cpuShare = (processCpuSeconds() - cpuStart) / (double(wall.nsecsElapsed()) / 1e9);
            quelm.window.spellDlg1()->dialog()->btnCloseClick();
        });
        quelm.spellCheck();
        state.counters["cpu_percent"] = 100 * cpuShare;
    }
}
// One iteration already takes over two seconds, nearly all of it waiting, so cpu_percent is the
// figure to read.
BENCHMARK(BM_IdleWaitingQuestion)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
