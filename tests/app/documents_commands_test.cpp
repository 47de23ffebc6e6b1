/*
 * Runs the New, Open, Save, Save As and quit commands of a Documents object against a fake window,
 * a real text control and files in a temporary folder. A test first scripts the answers that the
 * message boxes and file dialogs will give, then calls the command, and last compares the window,
 * the document state and the bytes on disk. The script has to be in place before the command runs,
 * because the command asks its questions while it is running. The fixture's destructor verifies
 * the boxes and dialogs, so tests need no closing check of their own for them.
 */
#include "documents_fixture.h"

using document::FileError;
using document::writeFileBytes;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

// The question for modified text that has no file yet; text with a file gets "Save changes to
// NOTES.TXT file?" instead.
const QString NameThisFile = "Name this file and save changes to it?";

class DocumentCommands : public DocumentsTest {
protected:
    // NOTES.TXT open, with unsaved changes.
    void openModifiedNotes() {
        // The typed word goes after the line break, so a successful save leaves "saved
        // text\r\ntyped" on disk and a failed or declined one leaves "saved text\r\n".
        writeFile("notes.txt", "saved text\r\n");
        open("notes.txt");
        type("typed");
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_TRUE(documents.Modified());
    }
    void makeReadOnly(const QString& name) {
        // setPermissions replaces the whole set, so naming just the read flags takes the write
        // permission away.
        QFile::setPermissions(path(name), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    }
    // The fake window starts with the caption "Quelm97" and saving enabled, so the first two
    // checks pass only if the document code has set both.
    void expectUntitled() {
        EXPECT_EQ(window.caption, "Quelm97 - Untitled");
        EXPECT_FALSE(window.saveEnabled);
        EXPECT_TRUE(documents.CurrentFilePath().isEmpty());
        EXPECT_TRUE(documents.CurrentFileName().isEmpty());
    }
};

TEST_F(DocumentCommands, newOnModifiedUntitledTextCancelledInSaveAsKeepsTheText) {
    type("draft");
    expectBox(MessageKind::Confirmation, NameThisFile, Buttons::YesNoCancel, Answer::Yes);
    // An empty choice is a cancelled dialog. Yes to the question followed by no file name must
    // count as a cancel of New itself, or the draft would be lost.
    dialogs.expectSaveFile(std::nullopt);
    documents.mnuNewClick();
    EXPECT_EQ(window.memo.text(), "draft");
    EXPECT_TRUE(documents.Modified());
    EXPECT_EQ(window.focused, 1);
}

TEST_F(DocumentCommands, newOnModifiedUntitledTextSavedAsGoesOn) {
    type("draft");
    expectBox(MessageKind::Confirmation, NameThisFile, Buttons::YesNoCancel, Answer::Yes);
    dialogs.expectSaveFile(platform::FileChoice{path("Draft.txt"), 1});
    documents.mnuNewClick();
    EXPECT_EQ(fileBytes("Draft.txt"), "draft");
    EXPECT_EQ(window.memo.text(), "");
    // After the save, New still goes on to an untitled document; Draft.txt doesn't stay the
    // current file.
    expectUntitled();
    // ASSERT rather than EXPECT, since the next line indexes the list and an empty one would be
    // read out of bounds.
    ASSERT_EQ(dialogs.saveRequests().size(), 1u);
    const platform::SaveFileRequest& request = dialogs.saveRequests()[0];
    EXPECT_EQ(request.title, "");
    EXPECT_EQ(request.defaultExt, "txt");
    EXPECT_EQ(request.filter, Documents::Filter);
    EXPECT_EQ(request.fileName, "");
}

TEST_F(DocumentCommands, newOnModifiedNotesAnsweredNoEmptiesTheText) {
    openModifiedNotes();
    expectBox(MessageKind::Confirmation, "Save changes to NOTES.TXT file?", Buttons::YesNoCancel,
              Answer::No);
    documents.mnuNewClick();
    EXPECT_EQ(window.memo.text(), "");
    EXPECT_FALSE(documents.Modified());
    expectUntitled();
    // The fake writes this panel only in MemoChange, as the text length and a space, so "0 " shows
    // that New reported the change after emptying the text.
    EXPECT_EQ(window.charsPanel, "0 ");
    EXPECT_EQ(fileBytes("notes.txt"), "saved text\r\n");
}

TEST_F(DocumentCommands, saveQuestionAnswers) {
    struct Row {
        const char* name;
        Answer answer;
        TSaveQueryResult result;
        QByteArray onDisk;
    };
    // Each row writes notes.txt afresh and opens it again, so the bytes saved by the Yes row don't
    // reach the next one.
    for (const Row& row : {Row{"yes saves", Answer::Yes, sqSaved, "saved text\r\ntyped"},
                           Row{"no discards", Answer::No, sqDiscarded, "saved text\r\n"},
                           Row{"cancel", Answer::Cancel, sqCancelled, "saved text\r\n"}}) {
        SCOPED_TRACE(row.name);
        openModifiedNotes();
        expectBox(MessageKind::Confirmation, "Save changes to NOTES.TXT file?",
                  Buttons::YesNoCancel, row.answer);
        EXPECT_EQ(documents.QuerySaveChanges(), row.result);
        EXPECT_EQ(fileBytes("notes.txt"), row.onDisk);
        // Only a save clears the modified flag. After No the function merely reports sqDiscarded,
        // and dropping the text is left to the caller.
        EXPECT_EQ(documents.Modified(), row.answer != Answer::Yes);
        // The No and Cancel rows leave the text modified, and the next open would then ask a
        // question that isn't scripted.
        window.memo.setModified(false);
    }
    // Unmodified text gives sqSaved without a box, so this result means "nothing left to save",
    // not that a file was written.
    EXPECT_EQ(documents.QuerySaveChanges(), sqSaved);
}

TEST_F(DocumentCommands, openAsksTheOpenDialogWithItsTitleFilterAndHistory) {
    writeFile("a.txt", "a");
    writeFile("B.txt", "b");
    // Filter indexes count from 1 in the order of the filter string: 1 is text, 2 is all files, 3
    // is HTML. The All Files command opens no dialog; it sets the index for the next one, 2 for
    // true and 1 for false.
    documents.setOpenFilterIndex(3);
    open("a.txt");
    documents.mnuOpenAllFilesClick(true);
    open("B.txt");
    documents.mnuOpenAllFilesClick(false);
    dialogs.expectOpenFile(std::nullopt);
    documents.mnuOpenClick();

    const auto& requests = dialogs.openRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, "Open File");
    EXPECT_EQ(requests[0].defaultExt, "txt");
    EXPECT_EQ(requests[0].filter,
              "Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm");
    EXPECT_EQ(requests[0].filterIndex, 3);
    EXPECT_TRUE(requests[0].history.isEmpty());
    EXPECT_EQ(requests[1].filterIndex, 2);
    EXPECT_EQ(requests[2].filterIndex, 1);
    // On a case-sensitive file system the list keeps the case, so that picking it opens the file.
    EXPECT_EQ(requests[2].history,
              QStringList({platformCase(path("a.txt")), platformCase(path("B.txt"))}));
    // A successful open leaves no name behind for the next dialog; a failed one does, as the next
    // test shows.
    EXPECT_EQ(requests[2].fileName, "");
    EXPECT_EQ(window.caption, "Quelm97 - B.TXT");
    EXPECT_EQ(window.memo.text(), "b");
}

TEST_F(DocumentCommands, aFailedOpenKeepsTheDocumentAndTheNameInTheDialog) {
    writeFile("notes.txt", "notes");
    open("notes.txt");
    writeFile("big.txt", linesOfBytes(Documents::MaxFileSize + 1));
    expectBox(MessageKind::Confirmation, "File too large, open word processor?", Buttons::OkCancel,
              Answer::Cancel);
    open("big.txt");
    dialogs.expectOpenFile(std::nullopt);
    documents.mnuOpenClick();

    EXPECT_EQ(dialogs.openRequests().back().fileName, path("big.txt"));
    // The file that failed to open is offered as the file name but isn't added to the history.
    EXPECT_EQ(dialogs.openRequests().back().history, QStringList{platformCase(path("notes.txt"))});
    EXPECT_EQ(window.caption, "Quelm97 - NOTES.TXT");
    EXPECT_EQ(window.memo.text(), "notes");
    EXPECT_EQ(documents.CurrentFilePath(), path("notes.txt"));
    EXPECT_EQ(system.beeps(), 1);
}

TEST_F(DocumentCommands, exactlyTheSizeLimitLoadsAndOneByteMoreAsks) {
    writeFile("limit.txt", linesOfBytes(Documents::MaxFileSize));
    open("limit.txt");
    // Every line of the file ends in CR LF, so this equality holds only if the control counts such
    // a pair as two characters.
    EXPECT_EQ(window.memo.textLength(), Documents::MaxFileSize);
    EXPECT_EQ(window.caption, "Quelm97 - LIMIT.TXT");
    EXPECT_FALSE(documents.Modified());
    // The memo is hidden once for the load and has to be visible again afterwards, with the busy
    // cursor off.
    EXPECT_EQ(window.memoHidden, 1);
    EXPECT_FALSE(window.memo.isHidden());
    EXPECT_FALSE(window.busy);

    writeFile("over.txt", linesOfBytes(Documents::MaxFileSize + 1));
    expectBox(MessageKind::Confirmation, "File too large, open word processor?", Buttons::OkCancel,
              Answer::Ok);
    open("over.txt");
    ASSERT_EQ(shell.launches().size(), 1u);
    EXPECT_EQ(shell.launches()[0],
              (FakeShell::Launch{FakeShell::Program::WordProcessor, path("over.txt"), dir.path()}));
    // Handing the file to the word processor minimizes the application, while the document already
    // open stays as it was.
    EXPECT_EQ(window.minimized, 1);
    EXPECT_EQ(window.caption, "Quelm97 - LIMIT.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), path("limit.txt"));
    EXPECT_EQ(window.memo.textLength(), Documents::MaxFileSize);
}

TEST_F(DocumentCommands, aWordProcessorThatCannotStartIsReported) {
    shell.setWordProcessorResult(false);
    writeFile("big.txt", linesOfBytes(Documents::MaxFileSize + 1));
    expectBox(MessageKind::Confirmation, "File too large, open word processor?", Buttons::OkCancel,
              Answer::Ok);
    expectBox(MessageKind::Warning, "Unable to launch word processor.", Buttons::Ok, Answer::Ok);
    const TLoadResult result = documents.LoadDocument(path("big.txt"));
    EXPECT_TRUE(result.Failed);
    EXPECT_FALSE(result.Launched);
    // Minimizing depends on a successful launch; otherwise the user would lose sight of the window
    // with nothing opened in its place.
    EXPECT_EQ(window.minimized, 0);
}

TEST_F(DocumentCommands, aLargeFileShowsTheSplashOnlyDuringStartUp) {
    writeFile("large.txt", linesOfBytes(Documents::SplashFileSize + 1));
    writeFile("small.txt", linesOfBytes(Documents::SplashFileSize));
    // A window that isn't showing yet stands for start-up. A file of exactly SplashFileSize shows
    // no splash, one byte more does, and the same large file shows none once the window is up.
    window.showing = false;
    documents.LoadDocument(path("small.txt"));
    EXPECT_EQ(window.splashShown, 0);
    documents.LoadDocument(path("large.txt"));
    EXPECT_EQ(window.splashShown, 1);
    window.showing = true;
    documents.LoadDocument(path("large.txt"));
    EXPECT_EQ(window.splashShown, 1);
}

TEST_F(DocumentCommands, pathExists) {
    writeFile("notes.txt", "");
    EXPECT_TRUE(Documents::PathExists(path("notes.txt")));
    EXPECT_TRUE(Documents::PathExists(dir.path()));
    // A pattern exists when at least one file matches it: notes.txt satisfies *.txt, and nothing
    // here satisfies *.htm. Folders and empty files count as existing too.
    EXPECT_TRUE(Documents::PathExists(path("*.txt")));
    EXPECT_FALSE(Documents::PathExists(path("*.htm")));
    EXPECT_FALSE(Documents::PathExists(path("missing.txt")));
}

TEST_F(DocumentCommands, captionAfterSaveAsShowsTheNameUpperCasedAndThePathKeepsItsCase) {
    // The folder must be there beforehand, as saving into a missing one is an error.
    QDir(dir.path()).mkdir("Work");
    type("Dear Sir");
    dialogs.expectSaveFile(platform::FileChoice{path("Work/Letter.txt"), 1});
    documents.mnuSaveAsClick();
    EXPECT_EQ(window.caption, "Quelm97 - LETTER.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), path("Work/Letter.txt"));
    EXPECT_EQ(documents.CurrentFileName(), "LETTER.TXT");
    EXPECT_TRUE(window.saveEnabled);
    EXPECT_FALSE(documents.Modified());
    EXPECT_EQ(fileBytes("Work/Letter.txt"), "Dear Sir");
}

// A raw newline of the name went into the window title.
TEST_F(DocumentCommands, aNameWithALineBreakIsShownOnOneLineAndStillReached) {
    const QString name = QString::fromUtf8("two\nlines\u2028\t.txt");
    writeFile(name, "text");
    open(name);
    // The newline, the U+2028 separator and the tab each become one question mark, in the caption
    // and in the question alike. The real name is kept for file access, so the save below reaches
    // the same file.
    EXPECT_EQ(window.caption, "Quelm97 - TWO?LINES??.TXT");
    type(" more");
    expectBox(MessageKind::Confirmation, "Save changes to TWO?LINES??.TXT file?",
              Buttons::YesNoCancel, Answer::Yes);
    EXPECT_EQ(documents.QuerySaveChanges(), sqSaved);
    EXPECT_EQ(fileBytes(name), "text more");
}

TEST_F(DocumentCommands, saveWritesAndKeepsTheHourglassForTheWait) {
    openModifiedNotes();
    bool busyDuringWait = false;
    // The flag is gathered over all pumps, because the cursor is back to normal by the time the
    // command returns.
    events.onPump = [&] { busyDuringWait = busyDuringWait || window.busy; };
    const qint64 before = system.tickCount();
    documents.mnuSaveClick();
    EXPECT_GT(system.tickCount() - before, Documents::SaveWaitMs);
    EXPECT_TRUE(busyDuringWait);
    EXPECT_FALSE(window.busy);
    EXPECT_FALSE(documents.Modified());
    EXPECT_EQ(fileBytes("notes.txt"), "saved text\r\ntyped");
}

TEST_F(DocumentCommands, typingDuringTheWaitAfterSaveKeepsTheTextModified) {
    openModifiedNotes();
    bool typed = false;
    events.onPump = [&] {
        // Types on the first pump only; otherwise each turn of the wait would add another
        // character. The modified flag has to be cleared before the wait, since clearing it
        // afterwards would hide this late change.
        if (!typed) {
            typed = true;
            type("!");
        }
    };
    documents.mnuSaveClick();
    EXPECT_TRUE(documents.Modified());
}

TEST_F(DocumentCommands, pumpWaitEndsWhenTheTickCountRunsBackwards) {
    // With a step of 0 the clock doesn't advance by itself, and the first pump sets it back to 0.
    // A loop that looked only for 750 elapsed milliseconds would never end, so one pump must be
    // enough.
    system.setTickStep(0);
    events.onPump = [&] { system.setTickCount(0); };
    documents.PumpWait(750);
    EXPECT_EQ(events.pumps(), 1);
}

TEST_F(DocumentCommands, aFailedSaveShowsItsReasonAndKeepsEverything) {
    openModifiedNotes();
    makeReadOnly("notes.txt");
    const QString error = "Cannot save " + path("notes.txt") + ": the file is read-only";
    // The same failure is reached by three routes: Save, New answered Yes, and the close question
    // answered Yes. Each shows the error and keeps the text, the name and the old bytes.
    expectBox(MessageKind::Error, error, Buttons::Ok, Answer::Ok);
    documents.mnuSaveClick();
    EXPECT_TRUE(documents.Modified());
    EXPECT_EQ(fileBytes("notes.txt"), "saved text\r\n");

    expectBox(MessageKind::Confirmation, "Save changes to NOTES.TXT file?", Buttons::YesNoCancel,
              Answer::Yes);
    expectBox(MessageKind::Error, error, Buttons::Ok, Answer::Ok);
    documents.mnuNewClick();
    EXPECT_EQ(window.memo.text(), "saved text\r\ntyped");
    EXPECT_EQ(window.caption, "Quelm97 - NOTES.TXT");

    expectBox(MessageKind::Confirmation, "Save changes to NOTES.TXT file?", Buttons::YesNoCancel,
              Answer::Yes);
    expectBox(MessageKind::Error, error, Buttons::Ok, Answer::Ok);
    EXPECT_FALSE(documents.saveChangesMayProceed());
    EXPECT_EQ(fileBytes("notes.txt"), "saved text\r\n");
}

TEST_F(DocumentCommands, aFailedSaveAsKeepsTheOldName) {
    openModifiedNotes();
    QString failure;
    // The end of the message depends on the system, so it is taken from a real failed write to the
    // same path. If nothing were thrown, the text would stay empty and the ASSERT below would stop
    // the test.
    try {
        writeFileBytes(path("missing/other.txt"), {});
    } catch (const FileError& error) {
        failure = error.message();
    }
    ASSERT_TRUE(failure.startsWith("Cannot save " + path("missing/other.txt") + ": "));
    dialogs.expectSaveFile(platform::FileChoice{path("missing/other.txt"), 1});
    expectBox(MessageKind::Error, failure, Buttons::Ok, Answer::Ok);
    documents.mnuSaveAsClick();
    EXPECT_EQ(window.caption, "Quelm97 - NOTES.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), path("notes.txt"));
    EXPECT_TRUE(documents.Modified());
}

TEST_F(DocumentCommands, closeQueryFollowsTheAnswer) {
    // Unmodified text may close without a question. For modified text, Cancel blocks the close and
    // No allows it.
    EXPECT_TRUE(documents.saveChangesMayProceed());
    type("x");
    expectBox(MessageKind::Confirmation, NameThisFile, Buttons::YesNoCancel, Answer::Cancel);
    EXPECT_FALSE(documents.saveChangesMayProceed());
    expectBox(MessageKind::Confirmation, NameThisFile, Buttons::YesNoCancel, Answer::No);
    EXPECT_TRUE(documents.saveChangesMayProceed());
}

TEST_F(DocumentCommands, quitAndSaveOnModifiedNamedTextSavesAndClosesWithoutAsking) {
    openModifiedNotes();
    documents.mnuExitSaveClick();
    EXPECT_EQ(fileBytes("notes.txt"), "saved text\r\ntyped");
    EXPECT_EQ(window.closeRequests, 1);
    // The save cleared the modified flag, so the close query that follows a close request has
    // nothing to ask.
    EXPECT_TRUE(documents.saveChangesMayProceed());
}

TEST_F(DocumentCommands, quitAndSaveOnUntitledText) {
    type("x");
    expectBox(MessageKind::Warning, "Text must be given a filename.", Buttons::Ok, Answer::Ok);
    documents.mnuExitSaveClick();
    EXPECT_EQ(window.closeRequests, 0);
    // Without changes a missing name no longer matters, and the same command closes with no
    // warning.
    window.memo.setModified(false);
    documents.mnuExitSaveClick();
    EXPECT_EQ(window.closeRequests, 1);
}

TEST_F(DocumentCommands, quitAndSaveThatCannotSaveStaysOpen) {
    openModifiedNotes();
    makeReadOnly("notes.txt");
    expectBox(MessageKind::Error, "Cannot save " + path("notes.txt") + ": the file is read-only",
              Buttons::Ok, Answer::Ok);
    documents.mnuExitSaveClick();
    // A failed save must not lead to a close request, or the unsaved text would be at risk.
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_TRUE(documents.Modified());
}

} // namespace
} // namespace testsupport
