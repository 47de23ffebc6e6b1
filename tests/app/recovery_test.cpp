/*
 * Checks that unsaved text outlives a window that ended without closing and is offered at a later
 * start. Typing starts timers, a timer's end has the text written to a recovery file on a worker
 * thread, and a new window looks through the folder, asks about the files of dead windows and
 * loads the one accepted. Tests fire the timers by hand and wait for the files, or plant files
 * directly. Prompts have to be registered before the start that shows them, since the offer is
 * made while the window starts.
 */
#include "app/documents.h"
#include "app/recovery.h"
#include "document/recoveryfile.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"
#include "support/core/smalltmpfs.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <sys/stat.h>

namespace {

using document::decodeRecovery;
using document::encodeRecovery;
using document::LineEnds;
using document::RecoveryRecord;
using document::TextEncoding;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An untitled text as a dead window left it.
RecoveryRecord untitledText(const QString& text, const QDateTime& written) {
    RecoveryRecord record;
    record.text = text;
    record.written = written;
    return record;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test runs on, already marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A window's own recovery files stand in its user data folder; a window that is destroyed
// without closing leaves its file as a killed process does.
class RecoveryTest : public MainWindowTest {
protected:
    RecoveryTest() {
        // The fixed clock gives recovery files a known time: 14:32 on 22 December 2026 is the
        // "2:32 PM on 12/22/26" that offerFor expects by default.
        system.setNow(QDateTime(QDate(2026, 12, 22), QTime(14, 32)));
        // With Autoload off, a start without a document comes up untitled instead of looking for
        // the Quelm file.
        seed("Autoload", "0");
    }
    // Takes back the list that startWith set, so that it does not reach a later test.
    ~RecoveryTest() override { setStartupFiles({}); }

    QString folder() const {
        return Recovery::folderIn(platform::userDataFolder(programFolder.path() + '/'));
    }
    // The live and dead windows' files, not the discarded one.
    QStringList files() const {
        QStringList names = QDir(folder()).entryList({"*.recovery"}, QDir::Files);
        names.removeAll("discarded.recovery");
        return names;
    }
    bool discardedKept() const { return QFile::exists(folder() + "discarded.recovery"); }

    std::unique_ptr<TMainQuelm95> startWith(const QString& document) {
        setStartupFiles({document});
        return start();
    }
    static void type(TMainQuelm95& w, const QString& text) {
        // Ctrl+End puts the caret behind the last character, so the text is always appended.
        QTest::keyClick(w.MainMemo(), Qt::Key_End, Qt::ControlModifier);
        // Key events with text of their own, as a keyboard layout gives any character.
        for (const QString& key : text.split(QString(), Qt::SkipEmptyParts)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QCoreApplication::sendEvent(w.MainMemo(), &press);
        }
    }
    // The pause after typing, and the write on the worker thread.
    void writeRecovery(TMainQuelm95& w, int expectedFiles = 1) {
        // Firing the timer by hand saves the real wait. The count covers the files of all windows
        // in the folder, so it shows that a write took place only if this window had no file yet;
        // otherwise it is met at once.
        QMetaObject::invokeMethod(w.recovery()->findChild<QTimer*>("RecoveryIdleTimer"), "timeout");
        EXPECT_TRUE(QTest::qWaitFor([&] { return files().size() == expectedFiles; }, 5000))
            << files().join(' ').toStdString();
    }
    // The pause after typing, then whatever it started on the worker thread, to its end.
    static void writeAndSettle(TMainQuelm95& w) {
        // For cases where no file should appear, so that counting files cannot tell when the work
        // is over; the recovery object's own idle state does.
        QMetaObject::invokeMethod(w.recovery()->findChild<QTimer*>("RecoveryIdleTimer"), "timeout");
        const auto* recovery = w.recovery();
        EXPECT_TRUE(QTest::qWaitFor([recovery] { return recovery->idle(); }, 5000));
        // What the last step posted (a notice for the status line).
        QCoreApplication::processEvents();
    }
    // The file of a window that died, as it was written.
    void plantDead(const QString& name, const RecoveryRecord& record) {
        QDir().mkpath(folder());
        writeBytes(folder() + name, encodeRecovery(record));
        // Only the owner may have access: a recovery file that its group can read or write is
        // skipped at the start and would never be offered.
        QFile::setPermissions(folder() + name, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    static QString offerFor(const QString& document, const char* when = "2:32 PM on 12/22/26") {
        if (document.isEmpty())
            return QStringLiteral("Quelm97 ended before an untitled text was saved.\n\nRestore the "
                                  "unsaved text as it was at %1?")
                .arg(when);
        // Both values go in with one arg call, so a "%2" inside the path itself is not taken for
        // the time.
        return QStringLiteral("Quelm97 ended before the changes to %1 were saved.\n\nRestore the "
                              "unsaved text as it was at %2? The file on disk stays as it is "
                              "until you save.")
            .arg(QDir::toNativeSeparators(document), when);
    }
};

TEST_F(RecoveryTest, KilledWindowsTextComesBackExactlyUnderItsNameAndTheDiskIsUntouched) {
    struct Case {
        const char* name;
        QByteArray file; // empty: an untitled text
        QString typed;
        QString restored;
        QByteArray saved;
    };
    // The memo holds CR LF throughout, while the saved bytes must have the file's own line ends. A
    // byte that is not valid UTF-8 is carried as 0xDC00 plus its value, so FF becomes U+DCFF and
    // is saved as FF again. The typed ü shows that the encoding came back: C3 BC in the UTF-8
    // file, FC in the other.
    const Case cases[] = {
        {"untitled", {}, "note é € ☃", "note é € ☃", {}},
        {"utf8WithAnInvalidByte", "caf\xC3\xA9 na\xC3\xAFve \xFF\nend", " \u00FC",
         QString("caf\u00E9 na\u00EFve ") + QChar(0xDCFF) + "\r\nend \u00FC",
         "caf\xC3\xA9 na\xC3\xAFve \xFF\nend \xC3\xBC"},
        // Mostly LF: the one CR LF stays only if the file's own line ends came back too.
        {"windows1252MixedLineEnds", "caf\xE9\r\nmid\nmore\nend", " \u00FC",
         "caf\u00E9\r\nmid\r\nmore\r\nend \u00FC", "caf\xE9\r\nmid\nmore\nend \xFC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString document;
        if (!c.file.isEmpty()) {
            document = programFolder.filePath(QString::fromLatin1(c.name) + ".txt");
            writeBytes(document, c.file);
        }
        {
            auto killed = document.isEmpty() ? start() : startWith(document);
            type(*killed, c.typed);
            writeRecovery(*killed);
        }
        ASSERT_EQ(files().size(), 1);
        prompts.expect(MessageKind::Confirmation, offerFor(document), Buttons::YesNo, Answer::Yes);
        auto w = document.isEmpty() ? start() : startWith(document);
        prompts.verify();
        EXPECT_EQ(w->MainMemo()->text(), c.restored);
        // The restored text is not on disk yet, so it counts as modified, which makes the later
        // close ask about it. The caret goes to its end.
        EXPECT_TRUE(w->MainMemo()->isModified());
        EXPECT_EQ(w->MainMemo()->selection().end, c.restored.size());
        EXPECT_EQ(w->windowTitle(), document.isEmpty() ? QString("Quelm97 - Untitled")
                                                       : "Quelm97 - " + documentNameOf(document));
        if (document.isEmpty()) {
            prompts.expect(MessageKind::Confirmation, "Name this file and save changes to it?",
                           Buttons::YesNoCancel, Answer::No);
        } else {
            // Restoring must leave the document alone; only the save that follows writes it, and
            // that also removes the recovery file.
            EXPECT_EQ(bytesOf(document), c.file);
            item(*w, "mnuSave")->trigger();
            EXPECT_EQ(bytesOf(document), c.saved);
            EXPECT_TRUE(QTest::qWaitFor([&] { return files().isEmpty(); }, 5000));
        }
        w->close();
        EXPECT_TRUE(files().isEmpty());
    }
}

TEST_F(RecoveryTest, AChangeStartsBothWaitsAndAWriteEndsThem) {
    auto w = start();
    auto* idle = w->recovery()->findChild<QTimer*>("RecoveryIdleTimer");
    auto* longest = w->recovery()->findChild<QTimer*>("RecoveryLongestTimer");
    EXPECT_FALSE(idle->isActive() || longest->isActive());
    type(*w, "a");
    ASSERT_TRUE(idle->isActive() && longest->isActive());
    EXPECT_EQ(idle->interval(), 2000);
    // The first copy comes within 2 s even while typing goes on, the next ones 5 s apart.
    EXPECT_EQ(longest->interval(), 2000);
    // The longest wait runs out first here. It writes the text just as the idle wait does and
    // stops both timers, so that one change is not written twice.
    QMetaObject::invokeMethod(longest, "timeout");
    EXPECT_FALSE(idle->isActive() || longest->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return files().size() == 1; }, 5000));
    type(*w, "b");
    EXPECT_TRUE(idle->isActive() && longest->isActive());
    EXPECT_EQ(longest->interval(), 5000);
}

TEST_F(RecoveryTest, CleanCloseLeavesNothing) {
    auto w = start();
    type(*w, "lost on purpose");
    writeRecovery(*w);
    prompts.expect(MessageKind::Confirmation, "Name this file and save changes to it?",
                   Buttons::YesNoCancel, Answer::No);
    w->close();
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    run();
    // The one entry is the question asked at the close. An offer at the second start would have
    // made it two.
    EXPECT_EQ(prompts.log().size(), 1u);
}

TEST_F(RecoveryTest, LiveWindowsKeepTheirOwnAndAStartOffersOnlyTheDeadOnes) {
    auto first = start();
    auto second = start();
    type(*first, "first");
    type(*second, "second");
    writeRecovery(*first, 1);
    writeRecovery(*second, 2);
    // Both live: a third window offers nothing.
    auto third = start();
    EXPECT_TRUE(prompts.log().empty());
    // Destroyed without a close, so its file now belongs to a dead window, while the first window
    // is still alive and its file must not be offered.
    second.reset();
    prompts.expect(MessageKind::Confirmation, offerFor({}), Buttons::YesNo, Answer::Yes);
    auto fourth = start();
    prompts.verify();
    EXPECT_EQ(fourth->MainMemo()->text(), "second");
    EXPECT_EQ(first->MainMemo()->text(), "first");
    // One file belongs to the first window and one to the text that the fourth took over, which
    // stays protected while it is unsaved.
    EXPECT_EQ(files().size(), 2);
}

TEST_F(RecoveryTest, SeveralDeadTextsAreOfferedNewestFirstUntilOneIsTaken) {
    const RecoveryRecord older = untitledText("older", QDateTime(QDate(2026, 12, 21), QTime(9, 5)));
    const RecoveryRecord newer =
        untitledText("newer", QDateTime(QDate(2026, 12, 22), QTime(10, 15)));
    const RecoveryRecord oldest =
        untitledText("oldest", QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
    // The names are deliberately not in order of age: by the time written the order is b, a, c.
    // Declining b and accepting a ends the questions, so c is never asked about.
    plantDead("a.recovery", older);
    plantDead("b.recovery", newer);
    plantDead("c.recovery", oldest);
    prompts.expect(MessageKind::Confirmation, offerFor({}, "10:15 AM on 12/22/26"), Buttons::YesNo,
                   Answer::No);
    prompts.expect(MessageKind::Confirmation, offerFor({}, "9:05 AM on 12/21/26"), Buttons::YesNo,
                   Answer::Yes);
    auto w = start();
    prompts.verify();
    EXPECT_EQ(w->MainMemo()->text(), "older");
    // The declined text is not deleted but moved to the discarded file with its whole record
    // intact.
    EXPECT_EQ(decodeRecovery(bytesOf(folder() + "discarded.recovery")).record, newer);
    // The window holds one text; the oldest waits for the next start.
    EXPECT_EQ(files().size(), 2);
    EXPECT_TRUE(files().contains("c.recovery"));
}

TEST_F(RecoveryTest, DeclinedTextIsKeptOnceAndGoesAtTheNextDiscard) {
    plantDead("dead.recovery", untitledText("keep me", system.now()));
    prompts.expect(MessageKind::Confirmation, offerFor({}), Buttons::YesNo, Answer::No);
    auto w = start();
    prompts.verify();
    EXPECT_TRUE(files().isEmpty());
    ASSERT_TRUE(discardedKept());
    // The answer No moves the text out of dead.recovery, so files() is empty, but it can still be
    // read from the discarded file.
    EXPECT_EQ(decodeRecovery(bytesOf(folder() + "discarded.recovery")).record->text, "keep me");
    // Not offered again, and still there after a clean close.
    run();
    EXPECT_TRUE(discardedKept());
    type(*w, "thrown away");
    prompts.expect(MessageKind::Confirmation, "Name this file and save changes to it?",
                   Buttons::YesNoCancel, Answer::No);
    // Answering No for a new document throws away the current text. That is the next discard, and
    // the text kept from the earlier one goes with it.
    item(*w, "mnuNew")->trigger();
    prompts.verify();
    EXPECT_FALSE(discardedKept());
}

TEST_F(RecoveryTest, BadFilesAreSkippedWithALineOnStandardError) {
    const QByteArray good = encodeRecovery(untitledText("fine", system.now()));
    QByteArray flipped = good;
    // Only the last byte changes and the length stays the same, so a check of the length alone
    // would not notice.
    flipped[flipped.size() - 1] = 'X';
    QByteArray badField = good;
    // The record keeps its form, but names an encoding the program does not know.
    badField.replace("\"encoding\":\"UTF-8\"", "\"encoding\":\"EBCDIC\"");
    const std::pair<const char*, QByteArray> bad[] = {
        {"truncated", good.chopped(2)}, {"cutInTheFields", good.left(30)}, {"flippedText", flipped},
        {"unknownEncoding", badField},  {"foreign", "just some notes\n"},  {"empty", {}},
    };
    QDir().mkpath(folder());
    for (const auto& [name, bytes] : bad)
        writeBytes(folder() + name + ".recovery", bytes);
    // Standard error has to be captured before the start, because the folder is read and the
    // skipped files are reported while the window comes up.
    testing::internal::CaptureStderr();
    auto w = start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prompts.log().empty());
    for (const auto& [name, bytes] : bad)
        EXPECT_NE(err.find(std::string("skipped the recovery file ") +
                           QDir::toNativeSeparators(folder()).toStdString() + name + ".recovery: "),
                  std::string::npos)
            << name << "\n"
            << err;
    EXPECT_EQ(w->MainMemo()->text(), "");
}

// The copy of the typed text was 0644 in a 0755 folder, whatever the document's own mode.
TEST_F(RecoveryTest, TheFolderAndTheFilesAreTheUsersAlone) {
    const QString secret = programFolder.filePath("private.txt");
    writeBytes(secret, "mine");
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A folder left open by an older run is closed too.
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Qt has one hex digit each for owner, current user, group and others, so 0x7755 is mode 0755.
    // The start has to narrow it to 0700.
    ASSERT_TRUE(QFile::setPermissions(folder(), QFileDevice::Permissions(0x7755)));
    auto w = startWith(secret);
    type(*w, " and more");
    writeRecovery(*w);
    // The mask keeps the permission bits and the three special bits above them. If stat fails, the
    // result is 0xFFFF, which no masked mode can equal, so the comparison fails.
    const auto mode = [](const QString& path) {
        struct stat facts {};
        return ::stat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_mode & 07777
                                                                        : 0xFFFFu;
    };
    EXPECT_EQ(mode(folder()), 0700u);
    ASSERT_EQ(files().size(), 1);
    EXPECT_EQ(mode(folder() + files().front()), 0600u);
    w->MainMemo()->setModified(false);
}

// A link planted in the folder was followed and its target offered, and the document path in
// it was trusted: Yes and Ctrl+S then wrote the planted text there.
TEST_F(RecoveryTest, OnlyThePrivateRegularFilesOfTheUserAreOffered) {
    const QString victim = programFolder.filePath("victim.txt");
    writeBytes(victim, "untouched");
    RecoveryRecord planted = untitledText("planted", system.now());
    // The record is well formed and names a real document, so nothing in its content would keep it
    // from being offered; only the kind of file and its permissions do.
    planted.documentPath = victim;
    const QString elsewhere = programFolder.filePath("planted.recovery");
    writeBytes(elsewhere, encodeRecovery(planted));
    QDir().mkpath(folder());
    // The link's target is a valid record outside the folder. The link itself must be refused,
    // without a look at what it points to.
    ASSERT_TRUE(QFile::link(elsewhere, folder() + "link.recovery"));
    writeBytes(folder() + "shared.recovery", encodeRecovery(planted));
    ASSERT_TRUE(QFile::setPermissions(folder() + "shared.recovery",
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    testing::internal::CaptureStderr();
    auto w = start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(prompts.log().empty());
    const std::string in = QDir::toNativeSeparators(folder()).toStdString();
    EXPECT_NE(
        err.find("skipped the recovery file " + in + "link.recovery: it is not a regular file"),
        std::string::npos)
        << err;
    EXPECT_NE(err.find("skipped the recovery file " + in +
                       "shared.recovery: it is not a private file of this user"),
              std::string::npos)
        << err;
    EXPECT_EQ(w->MainMemo()->text(), "");
    EXPECT_EQ(bytesOf(victim), "untouched");
}

TEST_F(RecoveryTest, SettingOffWritesNothingAndRemovesTheWindowsFile) {
    auto w = start();
    EXPECT_TRUE(item(*w, "mnuRecoverUnsaved")->isChecked());
    type(*w, "kept");
    writeRecovery(*w);
    // Switching the setting off also removes the file already written. The test waits for that, as
    // the removal need not be finished when the menu action returns.
    item(*w, "mnuRecoverUnsaved")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return files().isEmpty(); }, 5000));
    type(*w, " not kept");
    writeAndSettle(*w);
    EXPECT_TRUE(files().isEmpty());
    prompts.expect(MessageKind::Confirmation, "Name this file and save changes to it?",
                   Buttons::YesNoCancel, Answer::No);
    w->close();
    // The choice is stored, so the next window starts with recovery off and writes nothing either.
    EXPECT_EQ(stored("RecoverUnsaved"), "0");

    auto next = start();
    EXPECT_FALSE(item(*next, "mnuRecoverUnsaved")->isChecked());
    type(*next, "not kept either");
    writeAndSettle(*next);
    // Lists every file, not just *.recovery, so that a discarded or half-written one would show up
    // too.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(RecoveryTest, FullDiskOrReadOnlyFolderTurnsRecoveryOffAfterOneNotice) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "readOnly" : "fullDisk");
        testsupport::SmallTmpfs disk;
        QUELM_REQUIRE_SMALL_DISK(disk);
        // Moves the user data folder onto the small disk. The recovery folder has to be made
        // before the disk is filled or made read-only, since it could not be made afterwards; the
        // failure then comes from writing the file.
        qputenv("XDG_DATA_HOME", QFile::encodeName(disk.path("data")));
        const QString recovery = Recovery::folderIn(platform::userDataFolder({}));
        QDir().mkpath(recovery);
        if (readOnly)
            ASSERT_TRUE(disk.remountReadOnly());
        else
            disk.fill();
        auto w = start();
        w->MainMemo()->setText(QString(20000, 'x'));
        w->MainMemo()->setModified(true);
        QMetaObject::invokeMethod(w->recovery()->findChild<QTimer*>("RecoveryIdleTimer"),
                                  "timeout");
        auto* status = w->findChild<QLabel*>("lblStatusBar");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return status->text().contains("Recovery off until Quelm97 ends: "); }, 5000))
            << status->text().toStdString();
        EXPECT_TRUE(QDir(recovery).entryList({"*.recovery"}, QDir::Files).isEmpty());
        // Off for good: no second attempt, no second notice.
        status->clear();
        type(*w, "more");
        writeAndSettle(*w);
        EXPECT_FALSE(status->text().contains("Recovery"));
        EXPECT_TRUE(QDir(recovery).entryList({"*.recovery"}, QDir::Files).isEmpty());
    }
}

} // namespace
