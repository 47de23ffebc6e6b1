#include "app/backuphistory.h"
#include "app/mainwindow_fixture.h"
#include "app/recovery.h"
#include "platform/memoedit.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// The backup history's copies share the recovery worker with the window's recovery file: ticks
// and saves faster than the disk takes them, and windows destroyed while a copy is written.
class HistoryThreads : public MainWindowTest {
protected:
    HistoryThreads() {
        seed("Autoload", "0");
        seed("BackupInterval", "1");
        system.setNow(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
    }
    ~HistoryThreads() override { setStartupFiles({}); }

    QString document() const { return programFolder.filePath("notes.txt"); }
    std::unique_ptr<TMainQuelm95> startWithDocument() {
        QFile file(document());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        setStartupFiles({document()});
        return start();
    }
    // A minute on, a changed text, a recovery write falling due, and a backup tick, all at once.
    void tickWith(TMainQuelm95& w, const QString& text) {
        system.setNow(system.now().addSecs(60));
        w.MainMemo()->setText(text);
        w.MainMemo()->setModified(true);
        QMetaObject::invokeMethod(w.recovery()->findChild<QTimer*>("RecoveryIdleTimer"), "timeout");
        QMetaObject::invokeMethod(w.BackupTimer, "timeout");
    }
};

TEST_F(HistoryThreads, TicksFasterThanTheDiskKeepEveryDifferentText) {
    auto w = startWithDocument();
    QSignalSpy stored(w->backupHistory(), &BackupHistory::stored);
    const QString big(50000, 'b');
    for (int round = 0; round < 12; ++round) {
        tickWith(*w, big + QString::number(round));
        if (round % 4 == 0)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.size() == 12; }, 20000));
    const std::vector<HistoryCopy> copies = w->backupHistory()->copiesOf(document());
    ASSERT_EQ(copies.size(), 12u);
    EXPECT_EQ(copies.front().text, big + "11");
}

TEST_F(HistoryThreads, AWindowDestroyedDuringACopyFinishesIt) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        {
            auto w = startWithDocument();
            tickWith(*w, QString(200000, 'x') + QString::number(round));
            // The recovery file's removal follows the copy on the worker.
            w->MainMemo()->setModified(false);
        }
        auto w = startWithDocument();
        const std::vector<HistoryCopy> copies = w->backupHistory()->copiesOf(document());
        ASSERT_EQ(copies.size(), std::size_t(round + 1));
        EXPECT_EQ(copies.front().text, QString(200000, 'x') + QString::number(round));
        w->MainMemo()->setModified(false);
    }
}

} // namespace
