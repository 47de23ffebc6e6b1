/*
 * Types into the real main window, makes one edit of the window's own and steps back with undo,
 * checking the text, the Modified flag and the undo button along the way. The first test takes its
 * edits from a table of closures, while the loop around them does the typing, the undo clicks and
 * the checks. The second loads a file, switches Word Wrap on between two edits, undoes, and leaves
 * the text in three ways to meet the save question. Prompts and dialogs have to be scripted before
 * the action that shows them.
 */
#include "edit/search.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// Edits of the window's own that replaced text without an undo step and emptied the whole undo
// history with it: one Tab threw away the undo of all earlier typing.
class MainWindowUndoTest : public MainWindowTest {
protected:
    std::unique_ptr<TMainQuelm95> shown() {
        auto w = start();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    static QToolButton* undoButton(const TMainQuelm95& w) {
        return w.commands().button(QStringLiteral("SpeedButtonUndo"));
    }

public:
    // Drives the Replace dialog by its object names. A failed ASSERT_NE returns from this helper
    // alone, so the calling test runs on and stops at its own text check.
    static void replaceAll(TMainQuelm95& w, const QString& what, const QString& with) {
        item(w, "mnuReplace")->trigger();
        auto* dialog = w.findChild<QWidget*>(QStringLiteral("ReplaceDialog1"));
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtFindWhat"))->setText(what);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtReplaceWith"))->setText(with);
        dialog->findChild<QPushButton*>(QStringLiteral("btnReplaceAll"))->click();
    }
};

struct UndoCase {
    const char* name;
    std::function<void(TMainQuelm95&, testsupport::ScriptedPrompts&)> edit;
    QString edited;
};

TEST_F(MainWindowUndoTest, TabInsertDateInsertTimeAndReplaceAllWereNotUndoable) {
    system.setNow(QDateTime(QDate(1997, 3, 5), QTime(9, 7)));
    // The caret stands behind "a b a" when the edit runs, so the new text lands at the end: Tab
    // gives five spaces and no tab character, and date and time bring a trailing space.
    const UndoCase cases[] = {
        {"tab", [](TMainQuelm95& w, auto&) { QTest::keyClick(w.MainMemo(), Qt::Key_Tab); },
         "a b a     "},
        {"insertDate", [](TMainQuelm95& w, auto&) { QTest::keyClick(w.MainMemo(), Qt::Key_F5); },
         "a b a3/05/97 "},
        {"insertTime", [](TMainQuelm95& w, auto&) { QTest::keyClick(w.MainMemo(), Qt::Key_F6); },
         "a b a9:07 AM "},
        {"replaceAll",
         [](TMainQuelm95& w, testsupport::ScriptedPrompts& prompts) {
             // The message comes up while the Replace All click is still being handled, so its
             // answer must be ready first.
             prompts.expect(platform::MessageKind::Information, edit::EndOfTextMessage,
                            platform::Buttons::Ok, platform::Answer::Ok);
             MainWindowUndoTest::replaceAll(w, "a", "cc");
         },
         "cc b cc"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = shown();
        platform::MemoEdit* memo = w->MainMemo();
        QTest::keyClicks(memo, "a b a");
        ASSERT_EQ(memo->text(), "a b a");
        c.edit(*w, prompts);
        ASSERT_EQ(memo->text(), c.edited);
        EXPECT_TRUE(memo->isModified());
        ASSERT_TRUE(undoButton(*w)->isEnabled());

        undoButton(*w)->click();
        EXPECT_EQ(memo->text(), "a b a") << "one step, and only that one";
        EXPECT_TRUE(memo->isModified());
        ASSERT_TRUE(undoButton(*w)->isEnabled()) << "the typing before stays undoable";

        undoButton(*w)->click();
        EXPECT_EQ(memo->text(), "");
        EXPECT_FALSE(memo->isModified());
        EXPECT_FALSE(undoButton(*w)->isEnabled());
        EXPECT_EQ(prompts.pending(), 0);
        memo->setModified(false);
    }
}

// Word Wrap empties the undo history. The Modified flag then followed the emptied history: an undo
// after it went back to the "unchanged" step and cleared the flag of a text that differs from the
// file, so closing, New and Open dropped the edit without the save question.
TEST_F(MainWindowUndoTest, AnUndoAfterWordWrapKeepsTheTextModified) {
    const QString path = QDir(programFolder.path()).filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is opened without text mode, so a lone line feed reaches the disk; the memo then
    // holds it as a carriage return and line feed.
    file.write("one two\nthree");
    file.close();
    struct Case {
        const char* name;
        std::function<void(TMainQuelm95&)> leave;
    };
    const Case cases[] = {
        {"close", [](TMainQuelm95& w) { EXPECT_FALSE(w.close()); }},
        {"new", [](TMainQuelm95& w) { item(w, "mnuNew")->trigger(); }},
        {"open", [](TMainQuelm95& w) { item(w, "mnuOpen")->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = shown();
        dialogs.expectOpenFile(platform::FileChoice{path, 1});
        item(*w, "mnuOpen")->trigger();
        platform::MemoEdit* memo = w->MainMemo();
        ASSERT_EQ(memo->text(), "one two\r\nthree");
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo, "X");
        QTest::keyClick(memo, Qt::Key_W, Qt::ControlModifier);
        ASSERT_TRUE(memo->wordWrap());
        // "YZ" is one run of typing and so one undo step. With the older history gone, Ctrl+Z goes
        // back to "threeX", which still differs from the file by the X.
        QTest::keyClicks(memo, "YZ");
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(memo->text(), "one two\r\nthreeX");
        EXPECT_TRUE(memo->isModified());

        // Cancel must stop the command in all three cases, so close() returns false and the text
        // stays.
        prompts.expect(platform::MessageKind::Confirmation, "Save changes to NOTES.TXT file?",
                       platform::Buttons::YesNoCancel, platform::Answer::Cancel);
        c.leave(*w);
        prompts.verify();
        EXPECT_EQ(memo->text(), "one two\r\nthreeX");
        memo->setModified(false);
    }
}

} // namespace
