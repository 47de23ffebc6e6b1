#include "documents_fixture.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

// Files that are not documents: a FIFO, a folder, a device, an unreadable file.
class SpecialFiles : public DocumentsTest {
protected:
    void SetUp() override {
#ifdef Q_OS_UNIX
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);
#else
        GTEST_SKIP() << "FIFOs are a Unix file type";
#endif
        writeFile("notes.txt", "notes");
        open("notes.txt");
    }
    bool isFifo(const QString& name) const {
        struct stat facts {};
        return ::lstat(QFile::encodeName(path(name)).constData(), &facts) == 0 &&
               S_ISFIFO(facts.st_mode);
    }
};

// Each got "File too large, open word processor?", which is wrong for them; a FIFO with no writer
// would have blocked the read.
TEST_F(SpecialFiles, OpeningWhatIsNoRegularFileSaysWhatItIs) {
    QDir(dir.path()).mkdir("folder.txt");
    writeFile("secret.txt", "secret");
    const bool root = ::geteuid() == 0;
    if (!root) {
        ASSERT_TRUE(QFile::setPermissions(path("secret.txt"), QFileDevice::WriteOwner));
    }
    struct Case {
        QString path;
        QString message;
    };
    std::vector<Case> cases = {
        {path("pipe.txt"), QDir::toNativeSeparators(path("pipe.txt")) + " is not a regular file"},
        {path("folder.txt"),
         QDir::toNativeSeparators(path("folder.txt")) + " is not a regular file"},
        {"/dev/null", "/dev/null is not a regular file"},
    };
    // Root reads any file: the unreadable case needs an ordinary user.
    if (!root)
        cases.push_back({path("secret.txt"), QDir::toNativeSeparators(path("secret.txt")) +
                                                 " cannot be read: permission denied"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        expectBox(MessageKind::Error, c.message, Buttons::Ok, Answer::Ok);
        dialogs.expectOpenFile(platform::FileChoice{c.path, 2});
        documents.mnuOpenClick();
        prompts.verify();
        EXPECT_TRUE(shell.launches().empty());
        EXPECT_EQ(window.caption, "Quelm97 - NOTES.TXT");
        EXPECT_EQ(window.memo.text(), "notes");
    }
    EXPECT_TRUE(isFifo("pipe.txt"));
}

// Save As renamed a regular file over the FIFO.
TEST_F(SpecialFiles, SaveAsOntoAFifoIsRefusedAndReplacesNothing) {
    type(" more");
    expectBox(MessageKind::Error,
              "Cannot save " + QDir::toNativeSeparators(path("pipe.txt")) +
                  ": it is not a regular file",
              Buttons::Ok, Answer::Ok);
    dialogs.expectSaveFile(platform::FileChoice{path("pipe.txt"), 2});
    documents.mnuSaveAsClick();
    prompts.verify();
    EXPECT_TRUE(isFifo("pipe.txt"));
    EXPECT_TRUE(documents.Modified());
    EXPECT_EQ(documents.CurrentFilePath(), path("notes.txt"));
    EXPECT_EQ(fileBytes("notes.txt"), "notes");
}

} // namespace
} // namespace testsupport
