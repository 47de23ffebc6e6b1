/*
 * Checks what a checked write returns, nullopt for success or a reason as text, and what it leaves
 * behind in the folder. FailingWriter replaces one step of the real writer with a chosen error,
 * which reaches failures that are hard to cause on a normal disk. The tests on the CheckedWrite
 * fixture work in a temporary folder of their own and cover links, permissions, backups and
 * writing in place. The last two use a small tmpfs, where a full disk and a read-only folder are
 * real.
 */
#include "platform/core/checkedfilewriter.h"
#include "support/core/smalltmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

using platform::CheckedFileWriter;
using platform::WriteStepError;
using platform::WriteTarget;

namespace {

enum class Step { None, OpenTemporary, Write, Flush, Commit };

// The real writer with one step made to fail, as a full disk or a lost network share would.
class FailingWriter : public CheckedFileWriter {
public:
    FailingWriter(Step step, WriteStepError error) : step_(step), error_(std::move(error)) {}

    // How often writeAll ran: once more than expected means a fall-back.
    mutable int writes = 0;

protected:
    // Returning the error without calling the base class means that no temporary file is ever
    // opened. For an existing document this sends write down its other path, writing into the file
    // itself.
    std::optional<WriteStepError> openTemporary(QSaveFile& file) const override {
        return step_ == Step::OpenTemporary ? error_ : CheckedFileWriter::openTemporary(file);
    }
    std::optional<WriteStepError> writeAll(QFileDevice& file,
                                           const QByteArray& bytes) const override {
        ++writes;
        return step_ == Step::Write ? error_ : CheckedFileWriter::writeAll(file, bytes);
    }
    std::optional<WriteStepError> flushToDisk(QFileDevice& file) const override {
        return step_ == Step::Flush ? error_ : CheckedFileWriter::flushToDisk(file);
    }
    // The base commit is not called on a failure, so the QSaveFile is destroyed uncommitted and
    // drops its temporary file. The check of the folder's entries relies on that.
    std::optional<WriteStepError> commit(QSaveFile& file) const override {
        return step_ == Step::Commit ? error_ : CheckedFileWriter::commit(file);
    }

private:
    Step step_;
    WriteStepError error_;
};

// The two errors are reported differently: DiskFull comes back as "the disk is full" and not with
// its own text, while the text of IoError is passed on unchanged.
const WriteStepError DiskFull{QFileDevice::ResourceError, "No space left on device"};
const WriteStepError IoError{QFileDevice::WriteError, "Input/output error"};

class CheckedWrite : public testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The marker text keeps a file that cannot be opened apart from an empty one when contents are
    // compared.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Lays down the starting file without the writer under test. A failed ASSERT here ends just
    // this helper, and the calling test goes on.
    static void writeRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Hidden and system entries are listed too, so a temporary file with a leading dot or a broken
    // link would not go unnoticed.
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    // An unchanged inode shows that a file was written in place, as a rename over it would bring
    // in a new one. lstat looks at a link itself, not at its target; 0 stands for a failed call.
    static ino_t inodeOf(const QString& path) {
        struct stat facts {};
        return ::lstat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_ino : 0;
    }

    QTemporaryDir dir;
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct FailureRow {
    const char* name;
    Step step;
    WriteStepError error;
    const char* reason;
};

void PrintTo(const FailureRow& row, std::ostream* os) {
    *os << row.name;
}

class CheckedWriteFailure : public CheckedWrite, public testing::WithParamInterface<FailureRow> {};

TEST_P(CheckedWriteFailure, keepsTheOldFileWholeAndLeavesNoTemporaryFile) {
    const FailureRow& row = GetParam();
    writeRaw(path("doc.txt"), "the old text");
    const FailingWriter writer(row.step, row.error);
    EXPECT_EQ(writer.write(path("doc.txt"), "the new, longer text", WriteTarget::Document),
              QString(row.reason));
    EXPECT_EQ(contents(path("doc.txt")), "the old text");
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
}

// Step::OpenTemporary has no row here because its failure is not the end of a document write: the
// existing file is then written in place, which has tests of its own.
INSTANTIATE_TEST_SUITE_P(
    Steps, CheckedWriteFailure,
    testing::Values(FailureRow{"WriteFindsTheDiskFull", Step::Write, DiskFull, "the disk is full"},
                    FailureRow{"FlushFindsTheDiskFull", Step::Flush, DiskFull, "the disk is full"},
                    FailureRow{"FlushFails", Step::Flush, IoError, "Input/output error"},
                    FailureRow{"CommitFails", Step::Commit, IoError, "Input/output error"}),
    [](const testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

TEST_F(CheckedWrite, replacesTheFileWithTheNewBytes) {
    // The old text is 22 bytes and the new one 3. Bytes written over the old ones without cutting
    // the file short would leave "newuch longer old text".
    writeRaw(path("doc.txt"), "a much longer old text");
    EXPECT_EQ(platform::writeFileChecked(path("doc.txt"), "new"), std::nullopt);
    EXPECT_EQ(contents(path("doc.txt")), "new");
    EXPECT_EQ(platform::writeFileChecked(path("fresh.txt"), "fresh"), std::nullopt);
    EXPECT_EQ(contents(path("fresh.txt")), "fresh");
}

TEST_F(CheckedWrite, aMissingFolderIsSaidToBeMissing) {
    // A file named on the command line may lie in a folder that is not there (a typing slip).
    const QString folder = path("gone/deeper");
    EXPECT_EQ(platform::writeFileChecked(folder + "/doc.txt", "text"),
              "the folder " + QDir::toNativeSeparators(folder) + " does not exist");
    // Checking the outer folder shows that no part of the missing path was created on the way to
    // the error.
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

TEST_F(CheckedWrite, withoutATemporaryFileAnExistingFileIsWrittenInPlace) {
    writeRaw(path("doc.txt"), "old");
    const ino_t inode = inodeOf(path("doc.txt"));
    const FailingWriter writer(Step::OpenTemporary, {QFileDevice::OpenError, "Permission denied"});
    EXPECT_EQ(writer.write(path("doc.txt"), "new text", WriteTarget::Document), std::nullopt);
    EXPECT_EQ(contents(path("doc.txt")), "new text");
    EXPECT_EQ(inodeOf(path("doc.txt")), inode);
    // A new file cannot be made at all.
    EXPECT_EQ(writer.write(path("new.txt"), "text", WriteTarget::Document), "Permission denied");
    // A backup is never written in place.
    EXPECT_EQ(writer.write(path("doc.txt"), "backup", WriteTarget::Backup), "Permission denied");
    EXPECT_EQ(contents(path("doc.txt")), "new text");
}

TEST_F(CheckedWrite, aWriteInPlaceThatFailsPutsTheOldBytesBack) {
    writeRaw(path("doc.txt"), "the old text, longer than the new");
    // The failed temporary file forces the write in place, and the flush then fails after writeAll
    // has put the new bytes in the file. This override ignores the step and fails on every call,
    // so putting the old bytes back cannot depend on a flush that succeeds. The old text is the
    // longer one, so its whole length has to come back, not just the first bytes.
    struct InPlaceFails : FailingWriter {
        InPlaceFails() : FailingWriter(Step::OpenTemporary, {QFileDevice::OpenError, "denied"}) {}
        std::optional<WriteStepError> flushToDisk(QFileDevice&) const override { return IoError; }
    } writer;
    EXPECT_EQ(writer.write(path("doc.txt"), "new", WriteTarget::Document), "Input/output error");
    EXPECT_EQ(contents(path("doc.txt")), "the old text, longer than the new");
}

// Renaming a new file over doc.txt would leave the other name with the old text and split the pair
// into two inodes.
TEST_F(CheckedWrite, aHardLinkedFileIsWrittenInPlaceSoEveryNameSeesIt) {
    writeRaw(path("doc.txt"), "old");
    ASSERT_EQ(::link(QFile::encodeName(path("doc.txt")).constData(),
                     QFile::encodeName(path("other-name.txt")).constData()),
              0);
    EXPECT_EQ(platform::writeFileChecked(path("doc.txt"), "new text"), std::nullopt);
    EXPECT_EQ(contents(path("other-name.txt")), "new text");
    EXPECT_EQ(inodeOf(path("doc.txt")), inodeOf(path("other-name.txt")));
}

TEST_F(CheckedWrite, aDocumentSymlinkIsFollowedAndStaysALink) {
    writeRaw(path("target.txt"), "old");
    ASSERT_TRUE(QFile::link(path("target.txt"), path("link.txt")));
    EXPECT_EQ(platform::writeFileChecked(path("link.txt"), "new"), std::nullopt);
    EXPECT_EQ(contents(path("target.txt")), "new");
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
}

TEST_F(CheckedWrite, aBackupNeverWritesThroughALinkOrOntoWhatIsNotARegularFile) {
    writeRaw(path("victim.txt"), "someone else's file");
    ASSERT_TRUE(QFile::link(path("victim.txt"), path("doc.~bk")));
    // QFile::exists follows links and answers false for this one. A writer that asked nothing else
    // would take the name as free and create nowhere.txt through the link.
    ASSERT_TRUE(QFile::link(path("nowhere.txt"), path("dangling.~bk")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.~bk"));
    // Opening a pipe for writing waits for a reader, so the type has to be checked before the
    // open, or this test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.~bk")).constData(), 0600), 0);
    for (const char* name : {"doc.~bk", "dangling.~bk", "folder.~bk", "pipe.~bk"}) {
        EXPECT_EQ(platform::writeFileChecked(path(name), "backup", WriteTarget::Backup),
                  "it is not a regular file")
            << name;
    }
    EXPECT_EQ(contents(path("victim.txt")), "someone else's file");
    EXPECT_FALSE(QFile::exists(path("nowhere.txt")));
    EXPECT_TRUE(QFileInfo(path("doc.~bk")).isSymLink());
}

// The opposite of the rule for documents: a backup must get an inode of its own, or its bytes
// would land in the other file.
TEST_F(CheckedWrite, aHardLinkedBackupIsReplacedAndTheOtherNameKeepsItsText) {
    writeRaw(path("victim.txt"), "someone else's file");
    ASSERT_EQ(::link(QFile::encodeName(path("victim.txt")).constData(),
                     QFile::encodeName(path("doc.~bk")).constData()),
              0);
    EXPECT_EQ(platform::writeFileChecked(path("doc.~bk"), "backup", WriteTarget::Backup),
              std::nullopt);
    EXPECT_EQ(contents(path("doc.~bk")), "backup");
    EXPECT_EQ(contents(path("victim.txt")), "someone else's file");
}

TEST_F(CheckedWrite, theNewFileKeepsTheOldOnesPermissionsOwnerAndGroup) {
    writeRaw(path("doc.txt"), "old");
    const QByteArray name = QFile::encodeName(path("doc.txt"));
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    // An ordinary user may not give a file to another owner, so the owner and group are checked
    // just when the tests run as root.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(name.constData(), 4242, 4343), 0);
    }
    EXPECT_EQ(platform::writeFileChecked(path("doc.txt"), "new"), std::nullopt);
    struct stat facts {};
    ASSERT_EQ(::stat(name.constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0640u);
    if (root) {
        EXPECT_EQ(facts.st_uid, 4242u);
        EXPECT_EQ(facts.st_gid, 4343u);
    }
}

TEST(CheckedWriteOnASmallDisk, aFullDiskKeepsTheOldFileAndSaysTheDiskIsFull) {
    const testsupport::SmallTmpfs disk;
    QUELM_REQUIRE_SMALL_DISK(disk);
    const QByteArray old(3000, 'o');
    ASSERT_EQ(platform::writeFileChecked(disk.path("doc.txt"), old), std::nullopt);
    disk.fill();
    // Even 16 bytes, far fewer than the 3000 already there, must fail and leave the old file
    // whole. The old bytes are read again after each size, so a failed attempt cannot hide behind
    // the next one.
    for (const qsizetype size : {16, 12000, 16384}) {
        EXPECT_EQ(platform::writeFileChecked(disk.path("doc.txt"), QByteArray(size, 'n')),
                  "the disk is full")
            << size;
        QFile file(disk.path("doc.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
    }
    // Hidden files are counted so that a leftover temporary file would raise the number above two.
    EXPECT_EQ(QDir(disk.path({})).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(CheckedWriteOnASmallDisk, aReadOnlyFolderIsNamedWhenWritingInPlaceFailsToo) {
    const testsupport::SmallTmpfs disk;
    QUELM_REQUIRE_SMALL_DISK(disk);
    ASSERT_EQ(platform::writeFileChecked(disk.path("doc.txt"), "old"), std::nullopt);
    // The first write has to come before this, since nothing can be created afterwards. Neither a
    // temporary file nor a write in place can then succeed, and the reason names the folder both
    // for the existing file and for a new one.
    ASSERT_TRUE(disk.remountReadOnly());
    const QString folder =
        "the folder " + QFileInfo(disk.path("doc.txt")).absolutePath() + " cannot be written to";
    EXPECT_EQ(platform::writeFileChecked(disk.path("doc.txt"), "new"), folder);
    EXPECT_EQ(platform::writeFileChecked(disk.path("new.txt"), "new"), folder);
}

} // namespace
