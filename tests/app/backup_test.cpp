/*
 * Checks how AutoBackup names its files and when it writes them. The tests call BackupTimerTimer()
 * directly instead of waiting; a call counts one tick if a named document is open, and at the set
 * interval the current text goes to the backup path and the count returns to 0. A test that makes
 * its own timer points window.backup at it and puts the fixture's back before the local one is
 * destroyed.
 */
#include "documents_fixture.h"

#include <QFileInfo>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

TEST(BackupPath, table) {
    struct Row {
        const char* document;
        const char* backup;
    };
    // A name longer than three characters with an extension loses its last three characters to
    // "~bk": PAGE.HTML becomes PAGE.H~bk. Without an extension ".~bk" is added. Names of three
    // characters or fewer keep all of them and get a bare "~bk", or x.c would end up as just
    // "~bk". The name starts after a slash, backslash or drive colon, so the dot in /notes.d does
    // not count.
    for (const Row& row : {
             Row{"/notes/LIST.TXT", "/notes/LIST.~bk"},
             Row{"/notes/README", "/notes/README.~bk"},
             Row{"/web/PAGE.HTML", "/web/PAGE.H~bk"},
             Row{"/notes.d/README", "/notes.d/README.~bk"},
             Row{"C:\\NOTES\\LIST.TXT", "C:\\NOTES\\LIST.~bk"},
             Row{"C:README", "C:README.~bk"},
             Row{"/notes/OLD.~bk", "/notes/OLD.~bk"},
             Row{"/notes/ab.c", "/notes/a~bk"},
             Row{"/notes/x.c", "/notes/x.c~bk"},
             Row{"/notes/.c", "/notes/.c~bk"},
             Row{"/notes/abc", "/notes/abc~bk"},
             Row{"C:\\NOTES\\A.H", "C:\\NOTES\\A.H~bk"},
         }) {
        EXPECT_EQ(AutoBackup::backupPathOf(row.document), row.backup) << row.document;
    }
}

class BackupTest : public DocumentsTest {
protected:
    void tick(int times) {
        for (int i = 0; i < times; ++i)
            backup.BackupTimerTimer();
    }
    bool backupExists(const QString& name) const { return QFile::exists(path(name)); }
};

TEST_F(BackupTest, theTenthTickWritesTheBackupAndEveryTenthRewritesIt) {
    writeFile("LIST.TXT", "list\r\n");
    open("LIST.TXT");
    tick(9);
    EXPECT_FALSE(backupExists("LIST.~bk"));
    tick(1);
    EXPECT_EQ(fileBytes("LIST.~bk"), "list\r\n");
    EXPECT_EQ(backup.counter(), 0);
    QFile::remove(path("LIST.~bk"));
    tick(10);
    EXPECT_EQ(fileBytes("LIST.~bk"), "list\r\n");
    EXPECT_FALSE(documents.Modified());
    EXPECT_EQ(window.caption, "Quelm97 - LIST.TXT");
}

TEST_F(BackupTest, theBackupHoldsTheTextAsItStandsInTheDocumentsFormat) {
    // \xE9 is one byte and the file ends its lines with a bare LF; the typed CR LF must be written
    // in that form too.
    writeFile("lf.txt", "caf\xE9\n");
    open("lf.txt");
    type("more\r\n");
    backup.resetCounter();
    tick(10);
    EXPECT_EQ(fileBytes("lf.~bk"), "caf\xE9\nmore\n");
    EXPECT_TRUE(documents.Modified());
    EXPECT_EQ(fileBytes("lf.txt"), "caf\xE9\n");
}

TEST_F(BackupTest, intervals) {
    struct Row {
        quint8 interval;
        int ticksToFirstBackup; // 0: never
    };
    for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{200, 60}, Row{60, 60}}) {
        SCOPED_TRACE(row.interval);
        writeFile("doc.txt", "text");
        open("doc.txt");
        // The backup left by the row before would end the loop at once.
        QFile::remove(path("doc.~bk"));
        AutoBackup timer(documents, row.interval);
        window.backup = &timer;
        int ticks = 0;
        // The limit of 300 ends the row with interval 0, which never writes; 200 is capped to 60.
        while (!backupExists("doc.~bk") && ticks < 300) {
            timer.BackupTimerTimer();
            ++ticks;
        }
        EXPECT_EQ(backupExists("doc.~bk") ? ticks : 0, row.ticksToFirstBackup);
        EXPECT_EQ(timer.interval(), row.interval > 60 ? 60 : row.interval);
        window.backup = &backup;
    }
}

TEST_F(BackupTest, theCountPausesWhileUntitledAndGoesOnAfterSaveAs) {
    writeFile("first.txt", "first");
    open("first.txt");
    tick(3);
    documents.mnuNewClick();
    // Twenty ticks without a file name leave the count at 3; after Save As, 3 + 6 = 9 writes
    // nothing and the next tick makes 10.
    tick(20);
    EXPECT_EQ(backup.counter(), 3);
    type("new text");
    dialogs.expectSaveFile(platform::FileChoice{path("second.txt"), 1});
    documents.mnuSaveAsClick();
    tick(6);
    EXPECT_FALSE(backupExists("second.~bk"));
    tick(1);
    EXPECT_EQ(fileBytes("second.~bk"), "new text");
    EXPECT_FALSE(backupExists("first.~bk"));
}

TEST_F(BackupTest, openingAnotherDocumentRestartsTheCountButSavingDoesNot) {
    writeFile("a.txt", "a");
    writeFile("b.txt", "b");
    open("a.txt");
    tick(7);
    documents.mnuSaveClick();
    EXPECT_EQ(backup.counter(), 7);
    open("b.txt");
    EXPECT_EQ(backup.counter(), 0);
    tick(9);
    EXPECT_FALSE(backupExists("b.~bk"));
    tick(1);
    EXPECT_TRUE(backupExists("b.~bk"));
    EXPECT_FALSE(backupExists("a.~bk"));
}

TEST_F(BackupTest, aBackupThatCannotBeWrittenIsSkippedSilently) {
    writeFile("doc.txt", "text");
    open("doc.txt");
    // A folder with the backup's name makes the write fail. The count still returns to 0, so the
    // next try comes ten ticks later.
    QDir(dir.path()).mkdir("doc.~bk");
    tick(10);
    EXPECT_EQ(backup.counter(), 0);
    EXPECT_TRUE(prompts.log().empty());
    EXPECT_EQ(system.beeps(), 0);
}

TEST_F(BackupTest, regressionABackupPathThatIsASymlinkIsNotWrittenThrough) {
    writeFile("victim.txt", "another user's file");
    writeFile("doc.txt", "the note");
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("doc.~bk")));
    open("doc.txt");
    tick(10);
    EXPECT_EQ(fileBytes("victim.txt"), "another user's file");
    EXPECT_TRUE(QFileInfo(path("doc.~bk")).isSymLink());
    EXPECT_EQ(backup.counter(), 0);
    EXPECT_TRUE(prompts.log().empty());
}

TEST_F(BackupTest, regressionShortNamesInOneFolderGetBackupsOfTheirOwn) {
    writeFile("x.c", "x");
    writeFile("a.h", "a");
    open("x.c");
    tick(10);
    open("a.h");
    tick(10);
    EXPECT_EQ(fileBytes("x.c~bk"), "x");
    EXPECT_EQ(fileBytes("a.h~bk"), "a");
    EXPECT_FALSE(QFile::exists(path("~bk")));
}

TEST_F(BackupTest, aDocumentNamedLikeItsBackupIsNeverOverwritten) {
    writeFile("notes.~bk", "the document");
    open("notes.~bk");
    type(" changed");
    tick(10);
    // Document and backup path are the same here; writing would put unsaved typing into the
    // document's own file.
    EXPECT_EQ(fileBytes("notes.~bk"), "the document");
    EXPECT_EQ(backup.counter(), 0);
}

TEST_F(BackupTest, aTickDuringALoadDoesNotBackUpTheNewTextUnderTheOldName) {
    writeFile("old.txt", "old");
    writeFile("new.txt", "new");
    AutoBackup everyMinute(documents, 1);
    window.backup = &everyMinute;
    open("old.txt");
    // Ticks arrive while open() pumps events. With an interval of 1 each is due at once, at a
    // moment when the text may be new and the name still old.
    events.onPump = [&] { everyMinute.BackupTimerTimer(); };
    open("new.txt");
    // The callback refers to the local timer and must be gone before that is destroyed.
    events.onPump = {};
    EXPECT_NE(fileBytes("old.~bk"), "new");
    everyMinute.BackupTimerTimer();
    EXPECT_EQ(fileBytes("new.~bk"), "new");
    window.backup = &backup;
}

} // namespace
} // namespace testsupport
