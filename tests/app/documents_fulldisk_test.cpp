/*
 * Saves, quits and backs up on a disk with no room left, and checks that a failed write costs
 * neither the file already there nor the unsaved text. The fixture writes the old file, opens it
 * through the Open command and only then fills the disk, so a test starts with a loaded document
 * and no space. An expected error box is queued before the command that raises it.
 */
#include "documents_fixture.h"
#include "support/core/smalltmpfs.h"

#include <QDir>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

// The document on a real 64 KiB disk that is full by the time it is saved.
class FullDisk : public DocumentsTest {
protected:
    void SetUp() override {
        QUELM_REQUIRE_SMALL_DISK(disk);
        QFile file(disk.path("notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        dialogs.expectOpenFile(platform::FileChoice{disk.path("notes.txt"), 1});
        documents.mnuOpenClick();
        disk.fill();
    }
    // The marker text keeps a file that is gone apart from one that is empty.
    QByteArray onDisk(const QString& name) const {
        QFile file(disk.path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void expectDiskFullBox() {
        expectBox(MessageKind::Error,
                  "Cannot save " + QDir::toNativeSeparators(disk.path("notes.txt")) +
                      ": the disk is full",
                  Buttons::Ok, Answer::Ok);
    }

    const QByteArray old = linesOfBytes(4000);
    SmallTmpfs disk;
};

TEST_F(FullDisk, regressionSaveKeepsTheOldFileAndSaysTheDiskIsFull) {
    for (const qsizetype more : {10, 12000, 16384}) {
        SCOPED_TRACE(more);
        type(QString(more, 'n'));
        expectDiskFullBox();
        documents.mnuSaveClick();
        EXPECT_EQ(onDisk("notes.txt"), old);
        EXPECT_TRUE(documents.Modified());
    }
}

TEST_F(FullDisk, regressionQuitAndSaveKeepsTheWindowOpen) {
    type("the new text");
    expectDiskFullBox();
    documents.mnuExitSaveClick();
    // A failed save calls off the quit, since closing would lose the typed text.
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_EQ(onDisk("notes.txt"), old);
    EXPECT_TRUE(documents.Modified());
}

TEST_F(FullDisk, aBackupOnAFullDiskIsSkippedSilentlyAndKeepsTheOldBackup) {
    // Room for the first backup, then none for the next one.
    QFile::remove(disk.path("filler"));
    // From a zeroed counter, ten ticks bring a backup due.
    backup.resetCounter();
    for (int i = 0; i < 10; ++i)
        backup.BackupTimerTimer();
    ASSERT_EQ(onDisk("notes.~bk"), old);
    disk.fill();
    type(QString(5000, 'n'));
    for (int i = 0; i < 10; ++i)
        backup.BackupTimerTimer();
    EXPECT_EQ(onDisk("notes.~bk"), old);
    // The counter starts over after the failed backup as well.
    EXPECT_EQ(backup.counter(), 0);
    EXPECT_TRUE(prompts.log().empty());
}

} // namespace
} // namespace testsupport
