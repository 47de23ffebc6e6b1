#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The main of every benchmark that needs widgets: they are measured offscreen, with no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's writable files (recovery files above all) in a folder of the run's own: one
    // left in the user's folder would stop the next start of the program with its offer.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
