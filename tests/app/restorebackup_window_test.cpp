/*
 * Runs the main window against a real notes.txt and checks how backup copies are made, listed,
 * restored and kept. The fixture fixes the clock and the backup interval before the window starts,
 * so that the times in the restore dialog are known in advance. A copy is stored some time after
 * the command or tick that asks for it, so a spy on the history's stored signal goes up before the
 * trigger and is waited on after it. Restoring changes only the memo; the file on disk changes
 * when the save command runs.
 */
#include "app/backuphistory.h"
#include "app/restoredialog.h"
#include "app/restorefrombackup.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

// A file that can't be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window with BackupInterval=1, so that each fired tick of BackupTimer is a backup.
class RestoreBackupTest : public MainWindowTest {
protected:
    // Settings and clock come first, because the window is only created later, in
    // startWithDocument().
    RestoreBackupTest() {
        seed("Autoload", "0");
        seed("BackupInterval", "1");
        // Each tick adds 60 seconds to this time, so the first copy is dated 2:06:09 PM and the
        // second 2:07:09 PM.
        system.setNow(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
    }
    ~RestoreBackupTest() override { setStartupFiles({}); }

    QString document() const { return programFolder.filePath("notes.txt"); }
    std::unique_ptr<TMainQuelm95> startWithDocument(const QByteArray& bytes) {
        QFile file(document());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes, so the window finds the whole file when start() opens it.
        file.close();
        setStartupFiles({document()});
        auto w = start();
        w->show();
        return w;
    }
    // A minute passes and the backup tick comes; waits for the history's write.
    void tick(TMainQuelm95& w) {
        system.setNow(system.now().addSecs(60));
        // The spy must exist before the timeout is raised, or a signal could come unseen.
        QSignalSpy stored(w.backupHistory(), &BackupHistory::stored);
        // Raises the timer's signal by hand, so no real minute has to pass.
        QMetaObject::invokeMethod(w.BackupTimer, "timeout");
        ASSERT_TRUE(stored.wait(5000));
    }
    static QTreeWidget& list(RestoreDialog& dialog) {
        return *dialog.findChild<QTreeWidget*>("lstCopies");
    }
};

TEST_F(RestoreBackupTest, bringsBackTheTextDeletedBeforeTheLastBackupAsAnUndoableChange) {
    const QByteArray onDisk = "Notes\n";
    auto w = startWithDocument(onDisk);
    platform::MemoEdit& memo = *w->MainMemo();
    // The caret goes behind the line break, so the typed words become the second line.
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&memo, "A paragraph worth keeping.");
    tick(*w);
    item(*w, "mnuSelectAll")->trigger();
    item(*w, "mnuDelete")->trigger();
    ASSERT_EQ(memo.text(), "");
    tick(*w);
    // The backup beside the file holds the damage, as before.
    EXPECT_EQ(bytesOf(programFolder.filePath("notes.~bk")), "");

    item(*w, "mnuRestoreBackup")->trigger();
    RestoreDialog* dialog = w->restoreFromBackup()->dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    QTreeWidget& copies = list(*dialog);
    ASSERT_EQ(copies.topLevelItemCount(), 2);
    // The newest copy comes first; it is of the emptied memo, hence 0 characters and no first line
    // to show.
    const QStringList newest{"12/31/26  2:07:09 PM", "0 chars", ""};
    // 33 counts the line break as two characters: 5 for "Notes", 2 for CR LF and 26 for the
    // paragraph.
    const QStringList earlier{"12/31/26  2:06:09 PM", "33 chars", "Notes"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(copies.topLevelItem(0)->text(column), newest[column]);
        EXPECT_EQ(copies.topLevelItem(1)->text(column), earlier[column]);
    }
    copies.setCurrentItem(copies.topLevelItem(1));
    // The memo is empty now, so both lines of the older copy show as additions.
    EXPECT_EQ(dialog->previewText(), "+ Notes\n+ A paragraph worth keeping.");

    QTest::mouseClick(dialog->findChild<QPushButton*>("btnRestore"), Qt::LeftButton);
    EXPECT_EQ(memo.text(), "Notes\r\nA paragraph worth keeping.");
    EXPECT_TRUE(memo.isModified());
    EXPECT_EQ(w->windowTitle(), "Quelm97 - NOTES.TXT");
    EXPECT_EQ(bytesOf(document()), onDisk);
    // The dialog object may go away only after events have run, so this waits instead of checking
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->restoreFromBackup()->dialog(); }, 5000));

    item(*w, "mnuUndo")->trigger();
    EXPECT_EQ(memo.text(), "");
    // The second undo brings the paragraph back, so the save below has a text unlike the newest
    // copy.
    item(*w, "mnuUndo")->trigger();
    EXPECT_EQ(memo.text(), "Notes\r\nA paragraph worth keeping.");
    // The signal may come during the trigger or later; wait() sees only later ones, which is why
    // isEmpty() is asked first below.
    QSignalSpy stored(w->backupHistory(), &BackupHistory::stored);
    item(*w, "mnuSave")->trigger();
    EXPECT_EQ(bytesOf(document()), "Notes\nA paragraph worth keeping.");
    // The save keeps a copy too: the text differs from the newest one, the empty text.
    ASSERT_TRUE(!stored.isEmpty() || stored.wait(5000));
    EXPECT_TRUE(stored.first().first().toBool());
    // Two ticks and one save make three copies.
    EXPECT_EQ(w->backupHistory()->copiesOf(document()).size(), 3u);
}

TEST_F(RestoreBackupTest, saysWhenThereIsNothingToRestore) {
    auto w = startWithDocument("Notes\n");
    prompts.expect(MessageKind::Information, "There is no backup of NOTES.TXT yet.", Buttons::Ok,
                   Answer::Ok);
    item(*w, "mnuRestoreBackup")->trigger();
    item(*w, "mnuNew")->trigger();
    prompts.expect(MessageKind::Information, "An untitled text has no backup history.", Buttons::Ok,
                   Answer::Ok);
    item(*w, "mnuRestoreBackup")->trigger();
    prompts.verify();
    EXPECT_FALSE(w->restoreFromBackup()->dialog());
}

TEST_F(RestoreBackupTest, aSaveOfAnUnchangedTextAddsNoCopyAndZeroKeepsNone) {
    struct Row {
        const char* backupHistory;
        std::size_t copiesAfterTwoSaves;
    };
    // With a limit of 20, the first save stores a copy and the second finds the same text, so one
    // remains; zero and negative limits both keep none.
    for (const Row& row : {Row{"20", 1}, Row{"0", 0}, Row{"-3", 0}}) {
        SCOPED_TRACE(row.backupHistory);
        seed("BackupHistory", row.backupHistory);
        // The rows share one document path, so copies left by the row before would be counted
        // here.
        QDir(BackupHistory::folderIn(platform::userDataFolder(programFolder.path() + '/')))
            .removeRecursively();
        auto w = startWithDocument("Notes\n");
        QTest::keyClicks(w->MainMemo(), "x");
        for (int save = 0; save < 2; ++save) {
            QSignalSpy stored(w->backupHistory(), &BackupHistory::stored);
            item(*w, "mnuSave")->trigger();
            // The signal is awaited after both saves, also the second, which adds no copy; where
            // nothing is kept the test doesn't wait for one.
            if (row.copiesAfterTwoSaves > 0) {
                ASSERT_TRUE(!stored.isEmpty() || stored.wait(5000));
            }
        }
        EXPECT_EQ(w->backupHistory()->copiesOf(document()).size(), row.copiesAfterTwoSaves);
        w->close();
    }
}

} // namespace
