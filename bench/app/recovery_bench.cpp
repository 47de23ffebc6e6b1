// Typing into a text near the size limit with recovery files on, against the same typing with them
// off: the longest event-loop turn (one key press and everything it leads to) is the pause a user
// could see. With recovery on, a write falls due every 20 keys (as the quiet-time timer would
// start one), so the run holds many writes of the 1,000,000 characters.

#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "app/recovery.h"
#include "document/recoveryfile.h"
#include "platform/core/checkedfilewriter.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace app;
using document::encodeRecovery;
using document::RecoveryRecord;

namespace {

constexpr int KeysPerWrite = 20;

// 960,000 characters in 20,000 lines (a line break counting two), room left for the keys typed.
QString nearLimitText() {
    return QStringLiteral("The quick brown fox jumps over the lazy dog!!!\r\n").repeated(20000);
}

// The program's own window, with its settings and its data folder in a fresh folder.
class Quelm {
public:
    explicit Quelm(bool recover) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        qt.settings.writeText(ProgramTitle, QStringLiteral("Autoload"), QStringLiteral("0"));
        qt.settings.writeText(ProgramTitle, QStringLiteral("RecoverUnsaved"),
                              recover ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QTemporaryDir dir;
    QtServices qt{dir.filePath(QStringLiteral("Orvane.ini"))};
    Services services = qt.services();
};

void typing(benchmark::State& state) {
    const bool recover = state.range(0) != 0;
    Quelm quelm(recover);
    TMainQuelm95 window(quelm.services, nullptr);
    window.show();
    QApplication::processEvents();
    platform::MemoEdit* memo = window.MainMemo();
    memo->setText(nearLimitText());
    memo->setModified(true);
    memo->setSelection(memo->textLength(), memo->textLength());
    auto* due = window.recovery()->findChild<QTimer*>(QStringLiteral("RecoveryIdleTimer"));
    qint64 longest = 0;
    qint64 keys = 0;
    // The turns in which a write fell due, and the others.
    double writeTurns = 0;
    double otherTurns = 0;
    for (auto _ : state) {
        QElapsedTimer turn;
        turn.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(memo, &press);
        const bool writeDue = ++keys % KeysPerWrite == 0;
        if (writeDue)
            QMetaObject::invokeMethod(due, "timeout");
        QApplication::processEvents();
        const qint64 elapsed = turn.nsecsElapsed();
        longest = std::max(longest, elapsed);
        (writeDue ? writeTurns : otherTurns) += double(elapsed);
    }
    const double writes = double(keys / KeysPerWrite);
    state.counters["longest_turn_ms"] = double(longest) / 1e6;
    state.counters["write_due_turn_ms"] = writeTurns / writes / 1e6;
    state.counters["other_turn_ms"] = otherTurns / (double(keys) - writes) / 1e6;
    memo->setModified(false);
    window.close();
}

// The yardstick: the same file written on the event loop's own thread, as a write without the
// worker would hold up typing.
void writeOnTheEventLoop(benchmark::State& state) {
    QTemporaryDir dir;
    RecoveryRecord record;
    record.text = nearLimitText();
    const QString path = dir.filePath(QStringLiteral("x.recovery"));
    for (auto _ : state) {
        if (platform::writeFileChecked(path, encodeRecovery(record), platform::WriteTarget::Backup))
            state.SkipWithError("the write failed");
    }
}

} // namespace

BENCHMARK(writeOnTheEventLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(typing)
    ->ArgName("recovery")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(4000)
    ->Unit(benchmark::kMicrosecond);
