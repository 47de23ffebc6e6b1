// Replace All as the user gets it: the real main window shown, its Replace dialog open and active,
// Replace All pressed there, with every change running the window's MemoChange, until the
// end-of-text box has shown. The yardstick,
// timed in the same iteration, is a bare QPlainTextEdit in a shown QMainWindow with a dialog of
// its own open, replacing the same occurrences with QTextDocument::find and insertText.
//
// Offscreen by default; bench/window/replace-xvfb.sh runs it on an X server with a window
// manager, where activation and cursor changes are round trips to the server.
#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "platform/qtprompts.h"
#include "support/programfolder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace app;

namespace {

void settle() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Until the window manager has mapped and activated `window`, or a second has passed.
void waitUntilActive(QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    while (!window.isActiveWindow() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    settle();
}

// The real end-of-text box, shown and laid out as the user sees it, then answered as soon as
// its event loop runs: the time up to it counts, the user's reading of it does not.
class AnsweredPrompts : public platform::QtPrompts {
public:
    platform::Answer message(platform::MessageKind kind, const QString& text,
                             platform::Buttons buttons) override {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        return QtPrompts::message(kind, text, buttons);
    }
};

// What is replaced by what, and in which text. Texts have CR LF breaks.
struct Workload {
    QString text;
    QString findWhat;
    QString replaceWith;
    int occurrences;
};

// 20,000 lines of 48 characters and a line break, 1,000,000 characters as the control counts
// them: "needle" on every other line (10,000 hits), or every "o" (80,000 hits).
Workload limitText(bool everyO) {
    const QString filler = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing");
    QString text;
    text.reserve(1000000);
    for (int i = 0; i < 20000; ++i) {
        QString line = i % 2 == 0 ? filler.left(21) + " needle " + filler.mid(27) : filler;
        line.truncate(48);
        text += line + QStringLiteral("\r\n");
    }
    if (everyO)
        return {text, "o", "0", int(text.count(u'o'))};
    return {text, "needle", "pin", 10000};
}

// Prose in paragraphs of a few hundred characters, word wrap on: every "the" in 64 KB of
// English-like text.
Workload prose() {
    const QString sentence = QStringLiteral(
        "When the work is done the light falls on the field and the people go home, "
        "and a dog sleeps by a door while the evening comes down over the quiet road. ");
    QString text;
    while (text.size() < 64000)
        text += sentence.repeated(3) + QStringLiteral("\r\n");
    return {text, "the", "a", int(text.count(QStringLiteral("the")))};
}

// Lines wider than the window (word wrap off): `lines` lines of 98 characters and CR LF with
// "needle" in each, 10,000 lines making 1,000,000 characters.
Workload wideLines(int lines) {
    const QString filler =
        QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit sed do "
                       "eiusmod tempor incididunt ut labore et dolore magna");
    const QString line = (filler.left(21) + QStringLiteral(" needle ") + filler.mid(27)).left(98);
    return {(line + QStringLiteral("\r\n")).repeated(lines), "needle", "pin", lines};
}

// One line of `length` characters, "needle" once in every 91.
Workload longLine(int length) {
    const QString unit =
        QStringLiteral("lorem ipsum dolor sit amet needle consectetur adipiscing elit "
                       "do eiusmod tempor incididunt ");
    QString text = unit.repeated(length / int(unit.size()) + 1);
    text.truncate(length);
    return {text, "needle", "pin", int(text.count(QStringLiteral("needle")))};
}

struct QuelmWindow {
    QuelmWindow() : system(dir.path()), qt(dir.path() + QStringLiteral("/Orvane.ini")) {
        window.show();
        waitUntilActive(window);
        window.commands().item(QStringLiteral("mnuReplace"))->trigger();
        dialog = window.findChild<QWidget*>(QStringLiteral("ReplaceDialog1"));
        settle();
    }

    // Seconds from the press of Replace All to the end-of-text box and the repainted window.
    double replaceAll(const Workload& work, bool wordWrap, int* replaced) {
        platform::MemoEdit* memo = window.MainMemo();
        if (memo->wordWrap() != wordWrap)
            window.commands().item(QStringLiteral("mnuWordWrap"))->trigger();
        // The text goes in as a load would put it, with the window active.
        window.activateWindow();
        waitUntilActive(window);
        memo->setText(work.text);
        memo->setSelection(0, 0);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtFindWhat"))->setText(work.findWhat);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtReplaceWith"))->setText(work.replaceWith);
        dialog->activateWindow();
        waitUntilActive(*dialog);
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(memo, &QPlainTextEdit::textChanged, [&] { ++changes; });
        QElapsedTimer clock;
        clock.start();
        dialog->findChild<QPushButton*>(QStringLiteral("btnReplaceAll"))->click();
        settle();
        memo->repaint();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        QObject::disconnect(counting);
        *replaced = changes; // one change per replacement
        return seconds;
    }

    QTemporaryDir dir;
    AnsweredPrompts prompts;
    SystemInFolder system;
    QtServices qt;
    Services services = qt.services({.prompts = &prompts, .system = &system});
    TMainQuelm95 window{services, nullptr};
    QWidget* dialog = nullptr;
};

// The yardstick's replacing, apart so that count-instructions.sh can find it.
Q_NEVER_INLINE int replaceEvery(QTextDocument* document, const Workload& work) {
    QTextCursor cursor(document);
    int count = 0;
    cursor.beginEditBlock();
    for (QTextCursor hit = document->find(work.findWhat, 0); !hit.isNull();
         hit = document->find(work.findWhat, hit)) {
        hit.insertText(work.replaceWith);
        ++count;
    }
    cursor.endEditBlock();
    return count;
}

struct BareWindow {
    BareWindow() {
        window.setCentralWidget(edit);
        window.resize(675, 475);
        window.show();
        waitUntilActive(window);
        dialog.show();
        settle();
    }

    double replaceAll(const Workload& work, bool wordWrap, int* replaced) {
        edit->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        edit->setPlainText(
            QString(work.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        dialog.activateWindow();
        waitUntilActive(dialog);
        QElapsedTimer clock;
        clock.start();
        const int count = replaceEvery(edit->document(), work);
        window.activateWindow();
        settle();
        edit->repaint();
        *replaced = count;
        return double(clock.nsecsElapsed()) / 1e9;
    }

    QMainWindow window;
    QPlainTextEdit* edit = new QPlainTextEdit(&window);
    QDialog dialog{&window};
};

QuelmWindow* quelm = nullptr;
BareWindow* bare = nullptr;

// Each iteration times the real window, then the yardstick on the same work, so that both meet
// the same machine load; the reported time is the real window's.
void replaceAllInWindows(benchmark::State& state, const Workload& work, bool wordWrap) {
    double quelmTotal = 0;
    double bareTotal = 0;
    int quelmReplaced = 0;
    int bareReplaced = 0;
    for (auto _ : state) {
        const double seconds = quelm->replaceAll(work, wordWrap, &quelmReplaced);
        state.SetIterationTime(seconds);
        quelmTotal += seconds;
        bareTotal += bare->replaceAll(work, wordWrap, &bareReplaced);
    }
    if (quelmReplaced != work.occurrences || bareReplaced != work.occurrences)
        state.SkipWithError("Replace All missed occurrences");
    state.counters["replaced"] = bareReplaced;
    state.counters["bare_ms"] = 1000 * bareTotal / double(state.iterations());
    state.counters["x_bare"] = quelmTotal / bareTotal;
}

void BM_ReplaceAllInWindow_10000Needles(benchmark::State& state) {
    static const Workload work = limitText(false);
    replaceAllInWindows(state, work, false);
}
BENCHMARK(BM_ReplaceAllInWindow_10000Needles)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReplaceAllInWindow_80000Letters(benchmark::State& state) {
    static const Workload work = limitText(true);
    replaceAllInWindows(state, work, false);
}
BENCHMARK(BM_ReplaceAllInWindow_80000Letters)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_ReplaceAllInWindow_ProseWrapped(benchmark::State& state) {
    static const Workload work = prose();
    replaceAllInWindows(state, work, true);
}
BENCHMARK(BM_ReplaceAllInWindow_ProseWrapped)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReplaceAllInWindow_ProseUnwrapped(benchmark::State& state) {
    static const Workload work = prose();
    replaceAllInWindows(state, work, false);
}
BENCHMARK(BM_ReplaceAllInWindow_ProseUnwrapped)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100-character lines, wider than the window: 100 KB and 1 MB, for the cost of ten times the text.
void BM_ReplaceAllInWindow_WideLines(benchmark::State& state) {
    const Workload work = wideLines(int(state.range(0)));
    replaceAllInWindows(state, work, false);
}
BENCHMARK(BM_ReplaceAllInWindow_WideLines)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One line of 100 KB and one of 787 KB: each hit should cost its neighbourhood, not the line.
void BM_ReplaceAllInWindow_OneLongLine(benchmark::State& state) {
    const Workload work = longLine(int(state.range(0)));
    replaceAllInWindows(state, work, false);
}
BENCHMARK(BM_ReplaceAllInWindow_OneLongLine)
    ->Arg(100000)
    ->Arg(787000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's writable files (recovery files above all) in a folder of the run's own: one
    // left in the user's folder would stop the next start of the program with its offer.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    // No file to open: the program sees only its own name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setApplicationTitle(ProgramTitle);
    QuelmWindow quelmWindow;
    BareWindow bareWindow;
    quelm = &quelmWindow;
    bare = &bareWindow;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
