/*
 * Drives the recovery writer through a real main window and checks the file it leaves on disk. A
 * test puts text in the memo, fires the idle timer by hand to ask for a write, and lets the writer
 * finish, either by waiting until it reports idle or by destroying the window. The one recovery
 * file left is then decoded and has to hold the text asked for last.
 */
#include "app/mainwindow_fixture.h"
#include "app/recovery.h"
#include "document/recoveryfile.h"
#include "platform/memoedit.h"

#include <QDir>
#include <QTest>

namespace {

using document::decodeRecovery;

// The recovery writer's worker thread against the window's: writes asked for faster than the
// disk takes them, removals between them, and windows destroyed while a write is under way.
class RecoveryThreads : public MainWindowTest {
protected:
    RecoveryThreads() { seed("Autoload", "0"); }

    QString folder() const {
        return Recovery::folderIn(platform::userDataFolder(programFolder.path() + '/'));
    }
    QStringList files() const { return QDir(folder()).entryList({"*.recovery"}, QDir::Files); }
    static void write(TMainQuelm95& w, const QString& text) {
        w.MainMemo()->setText(text);
        w.MainMemo()->setModified(true);
        // Emitting the timeout directly asks for a write without waiting out the idle period. The
        // timer is found by its object name, so the name here has to match.
        QMetaObject::invokeMethod(w.recovery()->findChild<QTimer*>("RecoveryIdleTimer"), "timeout");
    }
    static bool settle(const TMainQuelm95& w) {
        const auto* recovery = w.recovery();
        return QTest::qWaitFor([recovery] { return recovery->idle(); }, 10000);
    }
};

TEST_F(RecoveryThreads, WritesAndRemovalsInQuickSuccessionLeaveTheLastState) {
    auto w = start();
    const QString big(20000, 'b');
    for (int round = 0; round < 20; ++round) {
        write(*w, big + QString::number(round));
        // Rounds 3, 10 and 17 clear the modified flag between two writes.
        if (round % 7 == 3)
            w->MainMemo()->setModified(false);
        if (round % 5 == 0)
            QCoreApplication::processEvents();
    }
    write(*w, QStringLiteral("the last text"));
    ASSERT_TRUE(settle(*w));
    ASSERT_EQ(files().size(), 1);
    QFile file(folder() + files().front());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto decoded = decodeRecovery(file.readAll());
    ASSERT_TRUE(decoded.record);
    EXPECT_EQ(decoded.record->text, "the last text");
}

TEST_F(RecoveryThreads, AWindowDestroyedDuringAWriteFinishesItAndTheOneWaiting) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        {
            auto w = start();
            write(*w, QString(100000, 'x'));
            write(*w, QStringLiteral("waiting %1").arg(round));
        }
        // The window is gone here, so both writes must have ended before its destruction did.
        ASSERT_EQ(files().size(), 1);
        QFile file(folder() + files().front());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto decoded = decodeRecovery(file.readAll());
        ASSERT_TRUE(decoded.record);
        EXPECT_EQ(decoded.record->text, QStringLiteral("waiting %1").arg(round));
        // Lets the next round count exactly one file again.
        file.remove();
    }
}

} // namespace
