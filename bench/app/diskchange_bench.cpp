// Another program's change of the open document, and what watching it costs while nothing
// changes. BM_ChangeToReload: the real window holds its QuelmFile (100 KB of notes in 2,000
// lines); each iteration another program rewrites one line, timed from before the write to the
// moment the window shows the new text. Its yardstick BM_ReloadAlone is the reload itself
// (Documents::reloadFromDisk of the same change) with no wait for the file to settle.
// BM_IdleSecond: one second of the window's event loop with the file watched, against the same
// window holding the same text untitled (nothing watched); counters: CPU time and wakeups
// (voluntary context switches of the process) in that second.
#include "app/commands.h"
#include "app/documents.h"
#include "app/documentwindow.h"
#include "app/mainwindow.h"
#include "app/qtservices.h"
#include "platform/core/datapaths.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "support/programfolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

using namespace app;

namespace {

QByteArray notes(int version) {
    QByteArray bytes;
    for (int line = 0; line < 2000; ++line) {
        QByteArray text = "note " + QByteArray::number(line) + ": ";
        if (line == 1000)
            text += "changed elsewhere, version " + QByteArray::number(version);
        bytes += text.leftJustified(49, '.') + '\n';
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Runs the event loop until `done` holds, looking every millisecond; false after 10 s.
template <typename Done> bool runUntil(Done done) {
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    look.start();
    return done() || loop.exec() == 0;
}

long voluntarySwitches() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The program's window over the real services, its QuelmFile loaded at start-up.
class Quelm {
public:
    Quelm() : system(dir.path()), qt(dir.path() + QStringLiteral("/Orvane.ini")) {
        quelmFile =
            platform::userDataFolder(dir.path() + QLatin1Char('/')) + QStringLiteral("Quelm97.txt");
        writeFile(quelmFile, notes(0));
        window = std::make_unique<TMainQuelm95>(services, nullptr);
        window->show();
        runUntil([] { return true; });
    }
    QString text() const { return window->MainMemo()->text(); }

    QTemporaryDir dir;
    SystemInFolder system;
    QtServices qt;
    Services services = qt.services({.system = &system});
    QString quelmFile;
    std::unique_ptr<TMainQuelm95> window;
};

void BM_ChangeToReload(benchmark::State& state) {
    Quelm quelm;
    int version = 0;
    for (auto _ : state) {
        const QString expected = QString::fromLatin1(notes(++version)).replace("\n", "\r\n");
        QElapsedTimer clock;
        clock.start();
        writeFile(quelm.quelmFile, notes(version));
        if (!runUntil([&] { return quelm.text() == expected; })) {
            state.SkipWithError("the window never showed the change");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ChangeToReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The document commands in a plain shown window around the text control, without a watch.
class PlainWindow : public DocumentWindow {
public:
    PlainWindow() {
        memo.resize(675, 475);
        memo.show();
    }
    platform::EditControl& documentText() override { return memo; }
    void setCaption(const QString&) override {}
    void setSaveControlsEnabled(bool) override {}
    bool isShowing() const override { return true; }
    void showSplash() override {}
    void minimizeApplication() override {}
    void setBusyCursor(bool) override {}
    void setMainMemoVisible(bool visible) override { memo.setVisible(visible); }
    void focusMainMemo() override {}
    void resetBackupCounter() override {}
    void MemoChange() override {}
    void closeWindow() override {}

    platform::MemoEdit memo;
};

void BM_ReloadAlone(benchmark::State& state) {
    Quelm quelm;
    PlainWindow window;
    Documents documents(window, quelm.services);
    const QString path = quelm.dir.path() + QStringLiteral("/notes.txt");
    writeFile(path, notes(0));
    documents.openAsDocument(path, Documents::History::Leave);
    int version = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, notes(++version));
        state.ResumeTiming();
        documents.reloadFromDisk();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ReloadAlone)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_IdleSecond(benchmark::State& state) {
    Quelm quelm;
    if (state.range(0) == 0) {
        // The same text, untitled: only the watch differs.
        const QString text = quelm.text();
        quelm.window->commands().item(QStringLiteral("mnuNew"))->trigger();
        quelm.window->MainMemo()->setText(text);
        quelm.window->MainMemo()->setModified(false);
    }
    runUntil([] { return true; });
    double cpu = 0;
    double wakeups = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuMs();
        const long switchesBefore = voluntarySwitches();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpu += processCpuMs() - cpuBefore;
        wakeups += double(voluntarySwitches() - switchesBefore);
    }
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["wakeups"] = wakeups / double(state.iterations());
    state.SetLabel(state.range(0) ? "file watched" : "same text untitled, nothing watched");
}
BENCHMARK(BM_IdleSecond)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
