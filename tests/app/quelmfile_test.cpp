/*
 * Checks which document a starting program opens, and how Quelm97.txt is loaded, created or
 * reported as missing. A test writes its files into the fixture's folder, registers each message
 * box it expects together with the answer to give, then calls openStartupDocument or
 * OpenQuelmFileClick. The outcome is read from the window's caption, memo and save state and from
 * the documents object. In these tests openStartupDocument returns false only when the file went
 * to the word processor and the program should not go on.
 */
#include "documents_fixture.h"

using document::FileError;
using document::writeFileBytes;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

class QuelmFileTest : public DocumentsTest {
protected:
    QString quelmPath() const { return path("Quelm97.txt"); }
    // Registers the two boxes a missing start-up file leads to: a warning with just OK, then the
    // question whether to create it, which gets the given answer. Call it before the code that
    // shows them.
    void expectMissing(const QString& missing, Answer create) {
        expectBox(MessageKind::Warning, "Unable to locate " + missing + " file.", Buttons::Ok,
                  Answer::Ok);
        expectBox(MessageKind::Confirmation, "Create new file " + missing + "?", Buttons::OkCancel,
                  create);
    }
    void expectUntitled() {
        EXPECT_EQ(window.caption, "Quelm97 - Untitled");
        EXPECT_FALSE(window.saveEnabled);
        EXPECT_TRUE(documents.CurrentFilePath().isEmpty());
    }
};

TEST_F(QuelmFileTest, theQuelmFileSitsInTheFolderItIsGiven) {
    EXPECT_EQ(quelmFile.QuelmFilePath(), programDir() + "Quelm97.txt");
    // The path keeps the mixed case of the file on disk, while the name used for the caption is in
    // capitals.
    EXPECT_EQ(QuelmFile::QuelmFileName(), "QUELM97.TXT");
}

TEST_F(QuelmFileTest, autoloadOpensTheQuelmFile) {
    writeFile("Quelm97.txt", "notes\r\n");
    EXPECT_TRUE(quelmFile.openStartupDocument(true, {}));
    EXPECT_EQ(window.caption, "Quelm97 - QUELM97.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), quelmPath());
    EXPECT_EQ(documents.CurrentFileName(), "QUELM97.TXT");
    EXPECT_TRUE(window.saveEnabled);
    EXPECT_EQ(window.memo.text(), "notes\r\n");
    // Loading the Quelm file at the start adds nothing to the open history.
    EXPECT_TRUE(documents.openHistory().isEmpty());
}

TEST_F(QuelmFileTest, autoloadOffWithoutArgumentStartsUntitledAndReadsNothing) {
    writeFile("Quelm97.txt", "notes");
    EXPECT_TRUE(quelmFile.openStartupDocument(false, {}));
    expectUntitled();
    // The file exists and has text, so an empty memo shows that it was not read.
    EXPECT_EQ(window.memo.text(), "");
    EXPECT_EQ(window.memoHidden, 0);
}

TEST_F(QuelmFileTest, aMissingQuelmFileIsCreatedEmptyOnOk) {
    expectMissing(quelmPath(), Answer::Ok);
    EXPECT_TRUE(quelmFile.openStartupDocument(true, {}));
    EXPECT_EQ(fileBytes("Quelm97.txt"), "");
    EXPECT_EQ(window.caption, "Quelm97 - QUELM97.TXT");
    EXPECT_TRUE(window.saveEnabled);
}

TEST_F(QuelmFileTest, countPanelNoLongerBlankAfterCreatingTheMissingQuelmFile) {
    expectMissing(quelmPath(), Answer::Ok);
    EXPECT_TRUE(quelmFile.openStartupDocument(true, {}));
    EXPECT_EQ(window.charsPanel, "0 ");
}

TEST_F(QuelmFileTest, aMissingQuelmFileLeavesTheWindowUntitledOnCancel) {
    expectMissing(quelmPath(), Answer::Cancel);
    EXPECT_TRUE(quelmFile.openStartupDocument(true, {}));
    expectUntitled();
    EXPECT_FALSE(QFile::exists(quelmPath()));
}

TEST_F(QuelmFileTest, aFileThatCannotBeCreatedIsReportedAndTheWindowStaysUntitled) {
    const QString missing = path("no folder/new.txt");
    expectMissing(missing, Answer::Ok);
    QString failure;
    // The wording of the failure depends on the system, so the test provokes the same failure
    // itself, a write into a folder that does not exist, and expects the program to show that very
    // message.
    try {
        writeFileBytes(missing, {});
    } catch (const FileError& error) {
        failure = error.message();
    }
    expectBox(MessageKind::Error, failure, Buttons::Ok, Answer::Ok);
    EXPECT_TRUE(quelmFile.openStartupDocument(false, {missing}));
    expectUntitled();
}

TEST_F(QuelmFileTest, theArgumentWinsOverAutoload) {
    writeFile("Quelm97.txt", "notes");
    writeFile("letter.txt", "letter");
    // Autoload is on and its file exists, yet the first argument is opened; a second argument has
    // no effect.
    EXPECT_TRUE(quelmFile.openStartupDocument(true, {path("letter.txt"), "ignored"}));
    EXPECT_EQ(window.caption, "Quelm97 - LETTER.TXT");
    EXPECT_EQ(window.memo.text(), "letter");
}

TEST_F(QuelmFileTest, aRelativeArgumentWithBlanksIsTakenFromTheCurrentFolder) {
    writeFile("my notes.txt", "mine");
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the call,
    // before the checks. The relative name must come out as a full path, or later saves would
    // depend on the current folder.
    QDir::setCurrent(dir.path());
    const bool goOn = quelmFile.openStartupDocument(false, {"my notes.txt"});
    QDir::setCurrent(before);
    EXPECT_TRUE(goOn);
    EXPECT_EQ(window.caption, "Quelm97 - MY NOTES.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), path("my notes.txt"));
    EXPECT_EQ(window.memo.text(), "mine");
}

TEST_F(QuelmFileTest, aFolderArgumentFailsToLoadAndSaysWhy) {
    QDir(dir.path()).mkdir("folder");
    window.showing = false;
    expectBox(MessageKind::Error,
              QDir::toNativeSeparators(path("folder")) + " is not a regular file", Buttons::Ok,
              Answer::Ok);
    // Autoload is on here too, but a failed argument does not fall back to the Quelm file: the
    // window stays untitled. The failure is told by the box alone, without a beep.
    EXPECT_TRUE(quelmFile.openStartupDocument(true, {path("folder")}));
    expectUntitled();
    EXPECT_EQ(system.beeps(), 0);
}

TEST_F(QuelmFileTest, aStartUpFileHandedToTheWordProcessorEndsTheProcess) {
    // One byte above the limit, the smallest size that should bring up the word processor
    // question.
    writeFile("huge.txt", linesOfBytes(Documents::MaxFileSize + 1));
    window.showing = false;
    expectBox(MessageKind::Confirmation, "File too large, open word processor?", Buttons::OkCancel,
              Answer::Ok);
    EXPECT_FALSE(quelmFile.openStartupDocument(true, {path("huge.txt")}));
    EXPECT_EQ(shell.launches().size(), 1u);
    EXPECT_EQ(window.minimized, 0);
}

TEST_F(QuelmFileTest, openQuelmFileRightAfterAutoloadSaysItIsLoaded) {
    writeFile("Quelm97.txt", "notes");
    ASSERT_TRUE(quelmFile.openStartupDocument(true, {}));
    expectBox(MessageKind::Information, "QuelmFile is already loaded.", Buttons::Ok, Answer::Ok);
    quelmFile.OpenQuelmFileClick();
}

TEST_F(QuelmFileTest, openQuelmFileLoadsItAfterTheSaveQuestion) {
    writeFile("Quelm97.txt", "notes");
    writeFile("other.txt", "other");
    open("other.txt");
    type("!");
    // Cancel keeps OTHER.TXT open with its change, so the second click has to ask again; No then
    // drops the "!" and loads the Quelm file.
    expectBox(MessageKind::Confirmation, "Save changes to OTHER.TXT file?", Buttons::YesNoCancel,
              Answer::Cancel);
    quelmFile.OpenQuelmFileClick();
    EXPECT_EQ(window.caption, "Quelm97 - OTHER.TXT");

    expectBox(MessageKind::Confirmation, "Save changes to OTHER.TXT file?", Buttons::YesNoCancel,
              Answer::No);
    quelmFile.OpenQuelmFileClick();
    EXPECT_EQ(window.caption, "Quelm97 - QUELM97.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), quelmPath());
    EXPECT_EQ(window.memo.text(), "notes");
    EXPECT_FALSE(documents.Modified());
    EXPECT_TRUE(window.saveEnabled);
    // The document that was left goes into the history; the Quelm file that replaced it does not.
    EXPECT_EQ(documents.openHistory(), QStringList{platformCase(path("other.txt"))});
}

TEST_F(QuelmFileTest, openQuelmFileWhenItIsGoneWarnsWithThePathInThePlatformsCase) {
    writeFile("Quelm97.txt", "notes");
    ASSERT_TRUE(quelmFile.openStartupDocument(true, {}));
    QFile::remove(quelmPath());
    // Unlike at the start, the menu command only warns: there is no offer to create the file, and
    // the caption shows that the document stays open.
    expectBox(MessageKind::Warning, "Unable to locate " + platformCase(quelmPath()), Buttons::Ok,
              Answer::Ok);
    quelmFile.OpenQuelmFileClick();
    EXPECT_EQ(window.caption, "Quelm97 - QUELM97.TXT");
}

} // namespace
} // namespace testsupport
