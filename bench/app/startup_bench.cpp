// Start-up of Quelm97 to an idle event loop, against a bare QMainWindow holding a QPlainTextEdit.
// Two measures: whole programs (this executable started again as either program, from process
// start to idle and exit), and the windows alone inside one running application.
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "app/quelmapplication.h"
#include "app/splash.h"
#include "edit/abortprint.h"
#include "platform/helpwindow.h"
#include "support/programfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

using namespace app;

namespace {

const char* const childFlag = "--startup-child=";
// The bare window holding a file's text until it is closed: the yardstick of
// bench/window/longline-program.sh.
const char* const bareEditorFlag = "--bare-editor=";
QString selfPath;

// Runs the event loop until everything queued so far has been handled.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void bareWindow() {
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(675, 475);
    window.show();
    settle();
}

int bareEditor(char** argv, const char* path) {
    int argc = 1;
    QApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QMainWindow window;
    auto* edit = new QPlainTextEdit(&window);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    window.setCentralWidget(edit);
    window.resize(675, 475);
    window.show();
    // Laid out once, at the shown width.
    QTimer::singleShot(0, edit, [&] { edit->setPlainText(QString::fromUtf8(file.readAll())); });
    return app.exec();
}

// The program's own set-up, as main() makes it (splash, window, print progress box), living and
// keeping its settings in `dir`.
class Quelm {
public:
    explicit Quelm(const QString& dir) : system(dir), qt(dir + QStringLiteral("/Orvane.ini")) {}
    void startWindow() {
        auto splash = std::make_unique<TSplash>();
        TMainQuelm95 window(services, splash.get());
        splash.reset();
        edit::TAbortPrint abortPrint(qt.events, &window);
        window.setAbortPrint(&abortPrint);
        window.show();
        settle();
    }

private:
    SystemInFolder system;
    QtServices qt;
    Services services = qt.services({.system = &system});
};

int runChild(char** argv, const char* which) {
    // The child flag is not a document to open: the program sees only its own name.
    int argc = 1;
    if (std::strcmp(which, "bare") == 0) {
        QApplication app(argc, argv);
        bareWindow();
        return 0;
    }
    QuelmApplication app(argc, argv);
    QCoreApplication::setApplicationName(ProgramTitle);
    setApplicationTitle(ProgramTitle);
    QTemporaryDir dir;
    Quelm(dir.path()).startWindow();
    return 0;
}

// Seconds from starting this executable as `which` to its exit, or a negative figure.
double programStartup(const char* which) {
    QElapsedTimer clock;
    clock.start();
    QProcess child;
    child.start(selfPath, {QString::fromLatin1(childFlag) + QString::fromLatin1(which)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

// Each iteration starts Quelm97, then the bare program, so that both meet the same machine
// load; the reported time is Quelm97's, x_bare its ratio to the bare program's.
void BM_QuelmProgramStartup(benchmark::State& state) {
    double quelm = 0;
    double bare = 0;
    for (auto _ : state) {
        const double quelmSeconds = programStartup("quelm");
        const double bareSeconds = programStartup("bare");
        if (quelmSeconds < 0 || bareSeconds < 0) {
            state.SkipWithError("the child program failed");
            return;
        }
        state.SetIterationTime(quelmSeconds);
        quelm += quelmSeconds;
        bare += bareSeconds;
    }
    state.counters["bare_ms"] = 1000 * bare / double(state.iterations());
    state.counters["x_bare"] = quelm / bare;
}
BENCHMARK(BM_QuelmProgramStartup)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QuelmWindowInRunningApp(benchmark::State& state) {
    QTemporaryDir dir;
    Quelm quelm(dir.path());
    double quelmTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        quelm.startWindow();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        quelmTotal += seconds;
        clock.restart();
        bareWindow();
        bareTotal += double(clock.nsecsElapsed()) / 1e9;
    }
    state.counters["bare_ms"] = 1000 * bareTotal / double(state.iterations());
    state.counters["x_bare"] = quelmTotal / bareTotal;
}
BENCHMARK(BM_QuelmWindowInRunningApp)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's data folder (its QuelmFile, recovery files) in a folder of the run's own, which
    // the child programs share: the user's own notes are never opened, and a recovery file left
    // by another run cannot stop a start with its offer.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], childFlag, std::strlen(childFlag)) == 0)
            return runChild(argv, argv[i] + std::strlen(childFlag));
        if (std::strncmp(argv[i], bareEditorFlag, std::strlen(bareEditorFlag)) == 0)
            return bareEditor(argv, argv[i] + std::strlen(bareEditorFlag));
    }
    QApplication app(argc, argv);
    setApplicationTitle(ProgramTitle);
    selfPath = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
