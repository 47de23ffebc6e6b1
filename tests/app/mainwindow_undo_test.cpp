/*
 * Types into a real, active window, lets the window make one edit of its own, and then steps back
 * with the toolbar's Undo button. The first undo must remove that edit alone and the second the
 * typing before it, which leaves the text empty and unmodified. Each case carries its edit as a
 * function and the text expected after it, and gets a new window.
 */
#include "edit/search.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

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
    // The ASSERT returns from this helper alone, so the caller goes on and fails later at its own
    // text check.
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
    // Gets the scripted prompts as well, because Replace All ends with a message box that needs
    // its answer ready before the click.
    std::function<void(TMainQuelm95&, testsupport::ScriptedPrompts&)> edit;
    QString edited;
};

TEST_F(MainWindowUndoTest, TabInsertDateInsertTimeAndReplaceAllWereNotUndoable) {
    system.setNow(QDateTime(QDate(1997, 3, 5), QTime(9, 7)));
    const UndoCase cases[] = {
        {"tab", [](TMainQuelm95& w, auto&) { QTest::keyClick(w.MainMemo(), Qt::Key_Tab); },
         "a b a     "},
        {"insertDate", [](TMainQuelm95& w, auto&) { QTest::keyClick(w.MainMemo(), Qt::Key_F5); },
         "a b a3/05/97 "},
        {"insertTime", [](TMainQuelm95& w, auto&) { QTest::keyClick(w.MainMemo(), Qt::Key_F6); },
         "a b a9:07 AM "},
        {"replaceAll",
         [](TMainQuelm95& w, testsupport::ScriptedPrompts& prompts) {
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
        // These keystrokes count as one undo step, which is why two undos reach the empty text: "a
        // b a3/05/97 " to "a b a" to "".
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
        // Undoing back to the starting point clears the modified flag as well.
        EXPECT_FALSE(memo->isModified());
        EXPECT_FALSE(undoButton(*w)->isEnabled());
        EXPECT_EQ(prompts.pending(), 0);
        memo->setModified(false);
    }
}

} // namespace
