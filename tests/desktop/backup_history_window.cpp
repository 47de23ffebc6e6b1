// The backup history in the real window under a real window manager: the window is built with the
// program's own services, the keys come from xdotool through the X server, and only the backup
// timer's minute is fired by hand. Run by backup_history.sh inside its X session and sandbox.
#include "app/backuphistory.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "app/restoredialog.h"
#include "app/restorefrombackup.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace app;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs xdotool with `arguments` and waits for it to end, the window's events going on meanwhile.
void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 30000))
        << arguments.join(' ').toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << arguments.join(' ').toStdString();
}

void keys(const QStringList& names) {
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
            names);
}

class BackupHistoryWindow : public testing::Test {
protected:
    BackupHistoryWindow() {
        QCoreApplication::setApplicationName(ProgramTitle);
        setApplicationTitle(ProgramTitle);
    }
    ~BackupHistoryWindow() override { setStartupFiles({}); }

    // A minute passes: the backup tick, and the history's write on the worker.
    static void tick(TMainQuelm95& w) {
        QSignalSpy stored(w.backupHistory(), &BackupHistory::stored);
        QMetaObject::invokeMethod(w.BackupTimer, "timeout");
        ASSERT_TRUE(stored.wait(10000));
        EXPECT_TRUE(stored.first().first().toBool());
    }

    QtServices qt;
    Services services = qt.services();
};

TEST_F(BackupHistoryWindow, restoresTheParagraphDeletedBeforeTheLastBackup) {
    const QString document = qEnvironmentVariable("QUELM_DOCUMENT");
    ASSERT_FALSE(document.isEmpty()) << "run by backup_history.sh";
    const QByteArray onDisk = bytesOf(document);
    setStartupFiles({document});
    TMainQuelm95 w(services, nullptr);
    ASSERT_TRUE(w.startupCompleted());
    qt.prompts.setParentWidget(&w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 20000));
    xdotool({"windowactivate", "--sync", QString::number(w.winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
    platform::MemoEdit& memo = *w.MainMemo();

    const QString paragraph = QStringLiteral("A paragraph typed into the real window.");
    keys({"ctrl+End"});
    xdotool({"type", "--delay", "20", paragraph});
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo.text().endsWith(paragraph); }, 20000));
    const QString typed = memo.text();
    tick(w);

    // Select All has no key of its own: Ctrl+A is Save As.
    keys({"alt+e", "a", "Delete"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo.text().isEmpty(); }, 10000));
    tick(w);

    keys({"alt+f", "b"});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w.restoreFromBackup()->dialog() &&
                   w.restoreFromBackup()->dialog()->isActiveWindow();
        },
        10000));
    RestoreDialog* dialog = w.restoreFromBackup()->dialog();
    auto* copies = dialog->findChild<QTreeWidget*>(QStringLiteral("lstCopies"));
    ASSERT_EQ(copies->topLevelItemCount(), 2);
    EXPECT_EQ(copies->topLevelItem(0)->text(1), QStringLiteral("0 chars"));
    keys({"Down"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return copies->currentIndex().row() == 1; }, 10000));
    EXPECT_TRUE(dialog->previewText().contains(QStringLiteral("+ ") + paragraph))
        << dialog->previewText().toStdString();

    keys({"alt+r"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.restoreFromBackup()->dialog(); }, 10000));
    EXPECT_EQ(memo.text(), typed);
    EXPECT_TRUE(memo.isModified());
    EXPECT_EQ(bytesOf(document), onDisk);

    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
    keys({"ctrl+s"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !memo.isModified(); }, 10000));
    EXPECT_TRUE(bytesOf(document).endsWith(paragraph.toUtf8()));
    w.close();
}

} // namespace
