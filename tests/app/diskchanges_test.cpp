/*
 * Opens a window on a temporary notes file, changes that file as another program would, and checks
 * what the window does: reload an unmodified text, or show a notice with three answers over a
 * modified one. A change travels from the file system through FileWatch to the window's
 * DiskChanges, so the tests wait for results with the event loop running, or leave the loop idle
 * on purpose to reach Save before the watch. The fixture's fixed clock determines the names of
 * conflict and kept copies. Two closing tests check FileWatch and the naming of conflict copies
 * without a window.
 */
#include "app/changenotice.h"
#include "app/diskchanges.h"
#include "app/documents.h"
#include "app/filewatch.h"
#include "app/recovery.h"
#include "document/recoveryfile.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

using document::decodeRecovery;
using document::encodeRecovery;
using document::LineEnds;
using document::RecoveryReading;
using document::RecoveryRecord;
using document::TextEncoding;
using document::TextFormat;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

// An upper limit, not a delay: the waits return as soon as their condition holds, so a generous
// value costs time only when a test fails.
constexpr int EventWaitMs = 5000;

// A file that cannot be opened yields a marker instead of an empty array, so a missing file is not
// mistaken for an empty one in a comparison.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Closes the file on return, which flushes it, so the bytes are on view to other readers before
// the caller continues. A failed assertion leaves only this helper, though it still fails the
// test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// How another program puts its version of the file in place.
enum class Writer { InPlace, InTwoWrites, RenameByOtherProcess };

const char* nameOf(Writer writer) {
    switch (writer) {
    case Writer::InPlace:
        return "rewritten in place";
    case Writer::InTwoWrites:
        return "truncated, then written in two parts";
    case Writer::RenameByOtherProcess:
        return "replaced by a rename in another process";
    }
    return "";
}

void writeAsAnotherProgram(Writer writer, const QString& path, const QByteArray& bytes) {
    switch (writer) {
    case Writer::InPlace:
        writeBytes(path, bytes);
        return;
    // The flush makes the half-written file visible before the rest follows. For "only line\n" a
    // reader could find "only " first, so the test passes only if the window ends up with the
    // whole text.
    case Writer::InTwoWrites: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const qsizetype half = bytes.size() / 2;
        file.write(bytes.left(half));
        file.flush();
        file.write(bytes.mid(half));
        return;
    }
    case Writer::RenameByOtherProcess: {
        // As sync tools do: a new file beside it, renamed over it.
        const QString temporary = path + ".syncing~";
        // The temporary file lies in the same folder, so the move is a rename within one file
        // system: the path then names a different file, and a watch tied to the old one has to
        // attach itself again.
        writeBytes(temporary, bytes);
        ASSERT_EQ(QProcess::execute("mv", {"-f", temporary, path}), 0);
        return;
    }
    }
}

// A window with a notes file of its own, open while another program changes the file.
class DiskChangesTest : public MainWindowTest {
protected:
    // The clock is fixed at 14:32:05 because that time appears in the expected file names and
    // prompts. Settings are seeded here since the window is created later, and turning Autoload
    // off keeps the QuelmFile from taking the place of the notes file.
    DiskChangesTest() {
        system.setNow(QDateTime(QDate(2026, 12, 22), QTime(14, 32, 5)));
        seed("Autoload", "0");
        seed("BackupInterval", "1");
    }
    // Clears the startup list so that the next test's window does not try to open a file from a
    // folder that has been removed.
    ~DiskChangesTest() override { setStartupFiles({}); }

    QString notes() const { return QDir(notesFolder.path()).filePath("notes.txt"); }
    // The file and the startup list must both be in place before start, which opens the document.
    // The window is shown too, as waitForBar relies on isVisible, and that is false for any child
    // of a hidden window.
    std::unique_ptr<TMainQuelm95> startWith(const QByteArray& bytes) {
        writeBytes(notes(), bytes);
        setStartupFiles({notes()});
        auto w = start();
        w->show();
        return w;
    }
    static void type(TMainQuelm95& w, const QString& text) {
        QTest::keyClick(w.MainMemo(), Qt::Key_End, Qt::ControlModifier);
        // Splitting at the empty string gives single characters, and each is sent as a key press
        // carrying its text. The events go straight to the control, so this works without focus
        // and does not depend on a keyboard layout.
        for (const QString& key : text.split(QString(), Qt::SkipEmptyParts)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QCoreApplication::sendEvent(w.MainMemo(), &press);
        }
    }
    static QString statusLine(const TMainQuelm95& w) {
        return w.findChild<QLabel*>("lblStatusBar")->text().trimmed();
    }
    static bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, EventWaitMs);
    }
    static bool waitForText(TMainQuelm95& w, const QString& text) {
        return waitFor([&] { return w.MainMemo()->text() == text; });
    }
    static bool waitForBar(TMainQuelm95& w) {
        return waitFor([&] { return w.changeNotice().isVisible(); });
    }
    // Derived through the same functions as the program uses. Callers append a file name directly,
    // so the result has to end in a slash.
    QString keptFolder() const {
        return Recovery::folderIn(platform::userDataFolder(programFolder.path() + '/'));
    }

    QTemporaryDir notesFolder;
};

TEST_F(DiskChangesTest, UnmodifiedTextTakesEachNewVersionInPlaceAndUndoBringsTheOldBack) {
    for (const Writer writer :
         {Writer::InPlace, Writer::InTwoWrites, Writer::RenameByOtherProcess}) {
        SCOPED_TRACE(nameOf(writer));
        auto w = startWith("first line\nsecond line\nthird line\n");
        platform::MemoEdit& memo = *w->MainMemo();
        // The caret in the last line, after the line that is to change.
        const int caret = int(memo.text().indexOf("third") + 2);
        memo.setSelection(caret, caret);

        writeAsAnotherProgram(writer, notes(),
                              "first line\nsecond line, edited elsewhere\nthird line\n");
        ASSERT_TRUE(
            waitForText(*w, "first line\r\nsecond line, edited elsewhere\r\nthird line\r\n"));
        // The window now equals the file, so the reload must not leave it marked as changed;
        // otherwise the next outside change would bring up the notice instead of being loaded.
        EXPECT_FALSE(memo.isModified());
        EXPECT_EQ(memo.selection().start, memo.text().indexOf("third") + 2);
        EXPECT_FALSE(w->changeNotice().isVisible());
        EXPECT_TRUE(waitFor([&] {
            return statusLine(*w) == "Reloaded: NOTES.TXT was changed by another program.";
        })) << statusLine(*w).toStdString();

        // The file is still watched after the replace: the next change is seen too.
        writeAsAnotherProgram(writer, notes(), "only line\n");
        ASSERT_TRUE(waitForText(*w, "only line\r\n"));

        // A reload is an undoable edit, so one undo returns the version before it. That version
        // differs from the disk, hence the modified mark checked below.
        memo.undo();
        EXPECT_EQ(memo.text(), "first line\r\nsecond line, edited elsewhere\r\nthird line\r\n");
        EXPECT_TRUE(memo.isModified());
        // The reloaded file's own format: saving the undone text writes LF line ends back.
        item(*w, "mnuSave")->trigger();
        EXPECT_EQ(bytesOf(notes()), "first line\nsecond line, edited elsewhere\nthird line\n");
    }
}

TEST_F(DiskChangesTest, OwnSavesAreNotChangesByAnotherProgram) {
    auto w = startWith("mine\n");
    // Counts reports of the watch itself, so a wrong report is caught even if the window would
    // have ignored it.
    QSignalSpy changes(&w->diskChanges().watch(), &FileWatch::changed);
    type(*w, " and more");
    item(*w, "mnuSave")->trigger();
    // The save's own events reach the watch and settle; nothing is reported.
    ASSERT_TRUE(waitFor([&] { return bytesOf(notes()) == "mine\n and more"; }));
    // Creates an event in the same folder for a different file, which must not be taken for a
    // change of the notes.
    writeBytes(notesFolder.filePath("other.txt"), "a neighbour's change");
    // A later outside change still is one, and the only one reported.
    writeBytes(notes(), "theirs\n");
    ASSERT_TRUE(waitForText(*w, "theirs\r\n"));
    // One report for the outside change also proves that neither the save nor the neighbour's file
    // was reported earlier, since the spy has been counting from before both.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(DiskChangesTest, ModifiedTextGetsOneBarForTwoQuickChangesAndKeepsTheKeyboard) {
    auto w = startWith("shared notes\n");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->MainMemo()->setFocus();
    type(*w, " mine");

    writeBytes(notes(), "shared notes, theirs\n");
    ASSERT_TRUE(waitForBar(*w));
    EXPECT_EQ(w->changeNotice().text(),
              "NOTES.TXT was changed by another program while this text has unsaved changes.");
    // Created after the first change has brought up the bar, so the wait below is for the second
    // change.
    QSignalSpy changes(&w->diskChanges().watch(), &FileWatch::changed);
    writeAsAnotherProgram(Writer::RenameByOtherProcess, notes(), "shared notes, theirs again\n");
    // The second change is seen (the watch reports it) and the bar stays the one bar.
    ASSERT_TRUE(changes.wait(EventWaitMs));
    EXPECT_TRUE(w->changeNotice().isVisible());
    EXPECT_EQ(w->findChildren<ChangeNotice*>().size(), 1);
    EXPECT_EQ(w->MainMemo()->text(), "shared notes\r\n mine");

    // Typing goes on in the text while the bar shows.
    EXPECT_EQ(QApplication::focusWidget(), w->MainMemo());
    // Sent to whichever widget has the focus and not to the text by name, so the keys would go
    // astray, and the test fail, if the bar had taken the keyboard.
    QTest::keyClicks(QApplication::focusWidget(), "!");
    EXPECT_EQ(w->MainMemo()->text(), "shared notes\r\n mine!");

    // The answer acts on the file's latest version.
    w->changeNotice().takeTheirsButton()->click();
    // The text is that of the second write: the file is read when the button is clicked, not kept
    // from the moment the bar appeared.
    EXPECT_EQ(w->MainMemo()->text(), "shared notes, theirs again\r\n");
    EXPECT_FALSE(w->changeNotice().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->MainMemo());
}

TEST_F(DiskChangesTest, EachAnswerDoesWhatItSaysAndLosesNoText) {
    struct Case {
        const char* name;
        // Holds a pointer to the member function that returns the button, so each row can name its
        // button before any window exists.
        std::function<QPushButton*(ChangeNotice&)> button;
        QString textAfter;
        // The file after a save of the text that Keep Mine left.
        QByteArray savedAfter;
        // What the status line says of it, when anything.
        QString status;
    };
    // Both are in the window's form with CRLF. The file starts as "plan\n" and the typed line
    // follows it, while the copies and saves checked below use the file's own LF ends.
    const QString mine = "plan\r\n- my point";
    const QString theirs = "plan\r\n- their point\r\n";
    const Case cases[] = {
        {"Keep Mine", &ChangeNotice::keepMineButton, mine, "plan\n- my point", {}},
        {"Take Theirs",
         &ChangeNotice::takeTheirsButton,
         theirs,
         {},
         "NOTES.TXT reloaded; Undo brings your text back (a copy is kept)."},
        {"Keep Both",
         &ChangeNotice::keepBothButton,
         theirs,
         {},
         "Your text is saved as NOTES (CONFLICT 2026-12-22 14-32-05).TXT."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock does not move between rounds, so leftovers would collide: an old kept copy
        // would upset the count of one, and an old conflict file would push the next to a name
        // ending in 2.
        QDir(keptFolder()).removeRecursively();
        QFile::remove(notesFolder.filePath("notes (conflict 2026-12-22 14-32-05).txt"));
        auto w = startWith("plan\n");
        type(*w, "- my point");
        writeAsAnotherProgram(Writer::RenameByOtherProcess, notes(), "plan\n- their point\n");
        ASSERT_TRUE(waitForBar(*w));

        c.button(w->changeNotice())->click();
        EXPECT_FALSE(w->changeNotice().isVisible());
        EXPECT_EQ(w->MainMemo()->text(), c.textAfter);
        // Clicking leaves the notes file untouched for each of the answers. Keep Mine changes it
        // only later, through the save below.
        EXPECT_EQ(bytesOf(notes()), "plan\n- their point\n");

        if (!c.status.isEmpty()) {
            EXPECT_TRUE(waitFor([&] { return statusLine(*w) == c.status; }))
                << statusLine(*w).toStdString();
        }
        // Where my text went, when it left the window.
        const QString name(c.name);
        if (name == "Take Theirs") {
            const QStringList kept = QDir(keptFolder()).entryList({"*.kept"}, QDir::Files);
            ASSERT_EQ(kept.size(), 1);
            EXPECT_TRUE(kept.first().startsWith("kept-20261222-143205"));
            // Reads the kept copy back with the recovery decoder, which proves that it is a
            // complete record naming its document, not just a file with the right name.
            const RecoveryReading copy = decodeRecovery(bytesOf(keptFolder() + kept.first()));
            ASSERT_TRUE(copy.record);
            EXPECT_EQ(copy.record->text, mine);
            EXPECT_EQ(copy.record->documentPath, notes());
        }
        if (name == "Keep Both") {
            EXPECT_EQ(bytesOf(notesFolder.filePath("notes (conflict 2026-12-22 14-32-05).txt")),
                      "plan\n- my point");
        }
        if (name == "Keep Mine") {
            // Keeping my text leaves it different from the disk, so it has to stay marked as
            // unsaved.
            EXPECT_TRUE(w->MainMemo()->isModified());
            // The save writes without asking again (an unexpected box fails the test).
            item(*w, "mnuSave")->trigger();
            EXPECT_EQ(bytesOf(notes()), c.savedAfter);
        } else {
            EXPECT_FALSE(w->MainMemo()->isModified());
            // The load of theirs is one step for Undo, which brings mine back.
            w->MainMemo()->undo();
            EXPECT_EQ(w->MainMemo()->text(), mine);
            EXPECT_TRUE(w->MainMemo()->isModified());
        }
        // Checked in each round, so an unanswered prompt is reported under the answer that caused
        // it.
        prompts.verify();
    }
}

TEST_F(DiskChangesTest, AChangeAfterKeepMineAsksAgain) {
    auto w = startWith("a\n");
    type(*w, "b");
    writeBytes(notes(), "theirs\n");
    ASSERT_TRUE(waitForBar(*w));
    // The answer covers the version on disk at this moment. A version written afterwards is new
    // and brings the bar back.
    w->changeNotice().keepMineButton()->click();
    writeBytes(notes(), "theirs, later\n");
    ASSERT_TRUE(waitForBar(*w));
    // And the save that the watch saw nothing before still asks.
    w->changeNotice().keepMineButton()->click();
    // No event loop runs between this write and the save, so the watch has had no chance to report
    // it. Save has to compare the file with the known version itself, and answering No must leave
    // the appended byte in place.
    QFile file(notes());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    prompts.expect(MessageKind::Confirmation,
                   "NOTES.TXT has been changed by another program since it was opened or "
                   "saved.\n\nOverwrite it with this text?",
                   Buttons::YesNo, Answer::No);
    item(*w, "mnuSave")->trigger();
    prompts.verify();
    EXPECT_EQ(bytesOf(notes()), "theirs, later\nx");
}

TEST_F(DiskChangesTest, AFileThatGoesAwayLeavesTheTextForSaveToWriteBack) {
    struct Case {
        // Each way of removal is a function of the path: deletion in this process, and a move by
        // another one that leaves the file under a different name.
        const char* name;
        std::function<void(const QString&)> remove;
    };
    const Case cases[] = {
        {"deleted", [](const QString& path) { QFile::remove(path); }},
        {"moved away by another process",
         [](const QString& path) {
             ASSERT_EQ(QProcess::execute("mv", {path, path + ".elsewhere"}), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = startWith("keep me\n");
        c.remove(notes());
        // Nothing was typed, but the text now exists only in the window. Marking it modified is
        // what keeps it from being dropped without a question.
        ASSERT_TRUE(waitFor([&] { return w->MainMemo()->isModified(); }));
        EXPECT_EQ(w->MainMemo()->text(), "keep me\r\n");
        EXPECT_TRUE(waitFor([&] {
            return statusLine(*w) == "NOTES.TXT is gone from its folder. Save writes it back.";
        })) << statusLine(*w).toStdString();
        // Saves without a prompt, since there is no file whose newer contents could be
        // overwritten.
        item(*w, "mnuSave")->trigger();
        EXPECT_EQ(bytesOf(notes()), "keep me\n");
        EXPECT_FALSE(w->MainMemo()->isModified());
        QFile::remove(notes() + ".elsewhere");
    }
}

TEST_F(DiskChangesTest, ALongNameIsShortenedSoTheWholeNoticeFitsTheStatusLine) {
    const QString path =
        notesFolder.filePath("meeting notes for the quarterly planning review of 2027, draft.txt");
    writeBytes(path, "agenda\n");
    setStartupFiles({path});
    auto w = start();
    w->show();
    QFile::remove(path);
    const QString tail = "is gone from its folder. Save writes it back.";
    ASSERT_TRUE(waitFor([&] { return statusLine(*w).endsWith(tail); }))
        << statusLine(*w).toStdString();
    const QLabel* line = w->findChild<QLabel*>("lblStatusBar");
    // Measured with the label's own font, so the check holds for whatever font is in use. The
    // beginning of the name and the full advice must both survive, which leaves the rest of the
    // name to be shortened.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    EXPECT_TRUE(statusLine(*w).startsWith("MEETING NOTES")) << statusLine(*w).toStdString();
}

TEST_F(DiskChangesTest, AFileDeletedAndWrittenAgainIsReloadedWhenTheTextWasUnchanged) {
    auto w = startWith("old\n");
    QFile::remove(notes());
    // The mark comes from the missing file, not from typing. When the file returns, the modified
    // flag alone therefore cannot decide between reloading and asking; the window has to know that
    // the text was unchanged.
    ASSERT_TRUE(waitFor([&] { return w->MainMemo()->isModified(); }));
    writeBytes(notes(), "new\n");
    ASSERT_TRUE(waitForText(*w, "new\r\n"));
    EXPECT_FALSE(w->MainMemo()->isModified());
    EXPECT_FALSE(w->changeNotice().isVisible());
}

TEST_F(DiskChangesTest, ARestoredTextWhoseFileChangedSinceItsWindowDiedGetsTheBar) {
    writeBytes(notes(), "old\n");
    // Builds the record that a window would have left behind. Size and time must be taken before
    // the second write: the record says 4 bytes for "old\n", while the file then holds 11, and
    // that difference is what brings up the bar.
    RecoveryRecord dead;
    dead.text = "old\r\nmine";
    dead.documentPath = notes();
    dead.format = TextFormat{TextEncoding::Utf8, LineEnds::Lf};
    dead.written = system.now();
    dead.diskSize = 4;
    dead.diskModified = QFileInfo(notes()).lastModified();
    QDir().mkpath(keptFolder());
    writeBytes(keptFolder() + "1-0000beef.recovery", encodeRecovery(dead));
    // The other side's change came after the window died.
    writeBytes(notes(), "old\ntheirs\n");
    // Queued before start, because the question is asked while the window is being created.
    prompts.expect(MessageKind::Confirmation,
                   QStringLiteral("Quelm97 ended before the changes to %1 were saved.\n\nRestore "
                                  "the unsaved text as it was at 2:32 PM on 12/22/26? The file on "
                                  "disk stays as it is until you save.")
                       .arg(QDir::toNativeSeparators(notes())),
                   Buttons::YesNo, Answer::Yes);
    setStartupFiles({notes()});
    auto w = start();
    prompts.verify();
    EXPECT_EQ(w->MainMemo()->text(), "old\r\nmine");
    // This window is not shown, so isVisible would be false even for an open bar. isHidden tells
    // whether the bar itself was hidden.
    EXPECT_FALSE(w->changeNotice().isHidden());
    w->changeNotice().keepBothButton()->click();
    EXPECT_EQ(w->MainMemo()->text(), "old\r\ntheirs\r\n");
    EXPECT_EQ(bytesOf(notesFolder.filePath("notes (conflict 2026-12-22 14-32-05).txt")),
              "old\nmine");
}

TEST_F(DiskChangesTest, ABackupTickNeverWritesATextThatAnotherProgramsChangeLeftBehind) {
    auto w = startWith("one\n");
    const QString backup = notesFolder.filePath("notes.~bk");
    type(*w, "mine");
    // The other side's newer backup, then its change.
    writeBytes(backup, "their backup");
    writeBytes(notes(), "their text\n");
    ASSERT_TRUE(waitForBar(*w));
    // Fires the timer's signal directly instead of waiting a minute. While the bar is unanswered,
    // the tick must leave the other side's backup alone.
    QMetaObject::invokeMethod(w->BackupTimer, "timeout");
    EXPECT_EQ(bytesOf(backup), "their backup");
    // Keeping my text settles the conflict, so the next tick may replace the backup again.
    w->changeNotice().keepMineButton()->click();
    QMetaObject::invokeMethod(w->BackupTimer, "timeout");
    EXPECT_EQ(bytesOf(backup), "one\nmine");
}

TEST_F(DiskChangesTest, TheQuelmFileKeyShowsTheQuelmFileAsItIsNow) {
    writeBytes(quelmFilePath(), "notes\n");
    // Overrides the fixture's setting, so that the QuelmFile is the document loaded at the start.
    // It has to be written before that.
    seed("Autoload", "1");
    auto w = start();
    w->show();
    writeBytes(quelmFilePath(), "notes, synced\n");
    // F2 on the loaded QuelmFile looks at it first, so the window shows the new version.
    prompts.expect(MessageKind::Information, "QuelmFile is already loaded.", Buttons::Ok,
                   Answer::Ok);
    // Triggered without waiting for the watch, so the command has to check the disk itself. The
    // new version must be loaded even though the message says that the file is already open.
    item(*w, "OpenQuelmFile")->trigger();
    prompts.verify();
    EXPECT_EQ(w->MainMemo()->text(), "notes, synced\r\n");
}

// The activation check, for file systems that send no events: a file replaced by one of the
// same size and time is still another file.
TEST(FileWatchTest, ACheckTellsAReplacedFileOfTheSameSizeAndTimeFromTheKnownOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("a.txt");
    writeBytes(path, "same");
    const QDateTime when = QFileInfo(path).lastModified();
    FileWatch watch;
    watch.follow(path);
    QSignalSpy changes(&watch, &FileWatch::changed);
    // With nothing changed since follow, a check must stay silent; otherwise each activation of
    // the window would report a change.
    watch.check();
    EXPECT_EQ(changes.count(), 0);

    const QString other = folder.filePath("b.txt");
    writeBytes(other, "SAME");
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const FileStamp before = FileStamp::of(path);
    // QFile::rename does not overwrite an existing file, so the old one has to be removed first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    const FileStamp after = FileStamp::of(path);
    ASSERT_EQ(after.size, before.size);
    // Compared in whole milliseconds, the precision of the QDateTime used to set the time. These
    // two assertions make sure that neither size nor millisecond time gives the replacement away.
    ASSERT_EQ(after.modifiedNs / 1000000, before.modifiedNs / 1000000);
    watch.check();
    ASSERT_GE(changes.count(), 1);
    // The report carries the stamp of the file now in place, so a receiver can remember it as the
    // known version without reading the disk again.
    EXPECT_EQ(changes.last().first().value<FileStamp>(), after);
}

TEST(ConflictCopyTest, TheCopyIsNamedAfterTheFileAndTheTimeAndNeverReplacesOne) {
    QTemporaryDir folder;
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    struct Case {
        const char* document;
        const char* copy;
    };
    // The addition goes before the last extension: "list.old.md" keeps ".md" at the end. A name
    // without a dot gets it at the end, and so does ".notes", whose leading dot does not begin an
    // extension.
    const Case cases[] = {
        {"notes.txt", "notes (conflict 2026-01-02 03-04-05).txt"},
        {"list.old.md", "list.old (conflict 2026-01-02 03-04-05).md"},
        {"README", "README (conflict 2026-01-02 03-04-05)"},
        {".notes", ".notes (conflict 2026-01-02 03-04-05)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(conflictCopyPath(folder.filePath(c.document), when), folder.filePath(c.copy));
    }
    // With the first choice taken, the number 2 goes inside the parentheses, so the extension
    // stays last and the earlier copy is kept.
    writeBytes(folder.filePath("notes (conflict 2026-01-02 03-04-05).txt"), "earlier");
    EXPECT_EQ(conflictCopyPath(folder.filePath("notes.txt"), when),
              folder.filePath("notes (conflict 2026-01-02 03-04-05 2).txt"));
}

} // namespace
