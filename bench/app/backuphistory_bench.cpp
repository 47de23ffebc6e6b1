// Typing into a named text near the size limit while backup ticks come (BackupInterval=1, one
// tick every 40 keys), with the backup history on (BackupHistory=20) against off (0): the longest
// event-loop turn (one key press and everything it leads to) is the pause a user could see. Both
// runs write NAME.~bk on the event loop at every tick, as the backup always has; the history adds
// only the copy of the text there, its write going to the recovery worker.

#include "app/backuphistory.h"
#include "app/historyfile.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "platform/core/checkedfilewriter.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace app;

namespace {

constexpr int KeysPerTick = 40;

// 960,000 characters in 20,000 lines (a line break counting two), room left for the keys typed.
QString nearLimitText() {
    return QStringLiteral("The quick brown fox jumps over the lazy dog!!!\r\n").repeated(20000);
}

// The program's own window on a named document, with its settings and data folder in a fresh
// folder.
class Quelm {
public:
    explicit Quelm(int history) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        for (const auto& [entry, value] :
             {std::pair{"Autoload", "0"}, {"RecoverUnsaved", "0"}, {"BackupInterval", "1"}})
            qt.settings.writeText(ProgramTitle, QString::fromLatin1(entry),
                                  QString::fromLatin1(value));
        qt.settings.writeText(ProgramTitle, QStringLiteral("BackupHistory"),
                              QString::number(history));
        QFile file(document());
        if (file.open(QIODevice::WriteOnly))
            file.write(nearLimitText().toUtf8());
    }
    QString document() const { return dir.filePath(QStringLiteral("notes.txt")); }

    QTemporaryDir dir;
    QtServices qt{dir.filePath(QStringLiteral("Orvane.ini"))};
    Services services = qt.services();
};

void typingWithTicks(benchmark::State& state) {
    Quelm quelm(int(state.range(0)));
    setStartupFiles({quelm.document()});
    TMainQuelm95 window(quelm.services, nullptr);
    setStartupFiles({});
    window.show();
    QApplication::processEvents();
    platform::MemoEdit* memo = window.MainMemo();
    memo->setSelection(memo->textLength(), memo->textLength());
    qint64 longest = 0;
    qint64 keys = 0;
    double tickTurns = 0;
    double otherTurns = 0;
    int kept = 0;
    QObject::connect(window.backupHistory(), &BackupHistory::stored,
                     [&kept](bool written) { kept += written ? 1 : 0; });
    for (auto _ : state) {
        QElapsedTimer turn;
        turn.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(memo, &press);
        const bool tickDue = ++keys % KeysPerTick == 0;
        if (tickDue)
            QMetaObject::invokeMethod(window.BackupTimer, "timeout");
        QApplication::processEvents();
        const qint64 elapsed = turn.nsecsElapsed();
        longest = std::max(longest, elapsed);
        (tickDue ? tickTurns : otherTurns) += double(elapsed);
    }
    const double ticks = double(keys / KeysPerTick);
    state.counters["longest_turn_ms"] = double(longest) / 1e6;
    state.counters["tick_turn_ms"] = tickTurns / ticks / 1e6;
    state.counters["other_turn_ms"] = otherTurns / (double(keys) - ticks) / 1e6;
    memo->setModified(false);
    window.close();
    QApplication::processEvents();
    state.counters["copies_kept"] = kept;
}

// The yardstick: one history copy of the same text written on the event loop's own thread, as it
// would hold up typing without the worker.
void copyOnTheEventLoop(benchmark::State& state) {
    QTemporaryDir dir;
    const HistoryCopy copy{dir.filePath(QStringLiteral("notes.txt")), QDateTime::currentDateTime(),
                           nearLimitText()};
    const QString path = dir.filePath(QStringLiteral("x.history"));
    for (auto _ : state) {
        if (platform::writeFileChecked(path, encodeHistoryCopy(copy),
                                       platform::WriteTarget::Backup))
            state.SkipWithError("the write failed");
    }
}

} // namespace

BENCHMARK(copyOnTheEventLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(typingWithTicks)
    ->ArgName("history")
    ->Arg(0)
    ->Arg(20)
    ->Iterations(4000)
    ->Unit(benchmark::kMicrosecond);
