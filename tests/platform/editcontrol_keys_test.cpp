/*
 * Sends key, menu, drag and input-method events to a MemoEdit and checks which it acts on, which
 * it reports by a signal and which it leaves to the window. The MemoWindow fixture gives the
 * control real focus in an active window, with "abc def" as its text and the caret before "d", and
 * the expected texts follow from that start. The later tests build a control of their own, for
 * drops and for the limit on the text's length.
 */
#include "editcontrol_longtext.h"
#include "platform/memoedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::MemoEdit;
using platform::Selection;

namespace {

// A window whose actions own the menu's keys, with the control focused and a second widget that
// Tab could move the focus to.
class MemoWindow : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        memo = new MemoEdit(&window);
        // The control is told the same keys that the tests later give to actions. A key added to
        // windowKeys is thus covered both with an action and without one.
        memo->setWindowShortcuts(windowShortcuts());
        other = new QLineEdit(&window);
        layout->addWidget(memo);
        layout->addWidget(other);
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        // A widget gets the keyboard focus, and a window's shortcuts work, once the window is
        // active, so this wait has to come before setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        memo->setFocus();
        memo->setText("abc def");
        memo->setSelection(4, 4);
    }

    // Defined further down because it reads windowKeys, which is declared after the class.
    static QList<QKeySequence> windowShortcuts();
    // The action belongs to the window, and its shortcut has Qt's default window scope, so it can
    // fire while the control inside has the focus.
    QAction* addAction(const QKeySequence& keys) {
        auto* action = new QAction(&window);
        action->setShortcut(keys);
        window.addAction(action);
        return action;
    }

    // Owns the layout, both widgets and the actions through Qt's parent links, so the raw pointers
    // need no delete.
    QWidget window;
    MemoEdit* memo = nullptr;
    QLineEdit* other = nullptr;
};

const QKeyCombination windowKeys[] = {
    Qt::CTRL | Qt::Key_A,
    Qt::CTRL | Qt::Key_C,
    Qt::CTRL | Qt::Key_V,
    Qt::CTRL | Qt::Key_X,
    Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::Key_Y,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
    Qt::CTRL | Qt::Key_Delete,
    Qt::CTRL | Qt::Key_W,
    Qt::CTRL | Qt::Key_N,
    Qt::CTRL | Qt::Key_O,
    Qt::CTRL | Qt::Key_S,
    Qt::CTRL | Qt::Key_P,
    Qt::CTRL | Qt::Key_E,
    Qt::CTRL | Qt::Key_R,
    Qt::CTRL | Qt::Key_L,
    QKeyCombination(Qt::Key_F1),
    QKeyCombination(Qt::Key_F2),
    QKeyCombination(Qt::Key_F3),
    QKeyCombination(Qt::Key_F4),
    QKeyCombination(Qt::Key_F5),
    QKeyCombination(Qt::Key_F6),
    QKeyCombination(Qt::Key_F7),
    QKeyCombination(Qt::Key_F8),
    QKeyCombination(Qt::Key_F9),
    QKeyCombination(Qt::Key_F10),
    QKeyCombination(Qt::Key_F11),
    QKeyCombination(Qt::Key_F12),
};

QList<QKeySequence> MemoWindow::windowShortcuts() {
    QList<QKeySequence> keys;
    for (const QKeyCombination k : windowKeys)
        keys << QKeySequence(k);
    return keys;
}

TEST_F(MemoWindow, MenuShortcutsReachTheWindowsActions) {
    QTest::keyClicks(memo, "x"); // something for Ctrl+Z to undo
    const QString text = memo->text();
    const Selection selection = memo->selection();
    for (const QKeyCombination keys : windowKeys) {
        const QString name = QKeySequence(keys).toString();
        // Added and deleted within one round, so each key is tried while no other action is there
        // to take it.
        QAction* action = addAction(keys);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(memo, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << name.toStdString();
        EXPECT_EQ(memo->text(), text) << name.toStdString();
        EXPECT_EQ(memo->selection(), selection) << name.toStdString();
        delete action;
    }
}

TEST_F(MemoWindow, MenuKeysWithoutAnActionDoNothing) {
    QGuiApplication::clipboard()->setText("zzz");
    // Typing "x" at 4 gives "abc xdef" with the caret at 5, and it leaves something to undo. Had
    // the control acted on a key, it would show: Ctrl+V would insert "zzz", Ctrl+Z would remove
    // the "x", Ctrl+Delete would remove "def" and Ctrl+A would change the selection.
    QTest::keyClicks(memo, "x");
    for (const QKeyCombination keys : windowKeys)
        QTest::keyClick(memo, keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(memo->text(), "abc xdef");
    EXPECT_EQ(memo->selection(), (Selection{5, 5}));
}

TEST_F(MemoWindow, OtherClipboardKeysAreReportedNotActedOn) {
    QGuiApplication::clipboard()->setText("zzz");
    // With "abc" selected, a cut by the control would leave " def", a copy would replace "zzz" on
    // the clipboard, and a paste would put "zzz" in the text.
    memo->setSelection(0, 3);
    QSignalSpy cut(memo, &MemoEdit::cutRequested);
    QSignalSpy copy(memo, &MemoEdit::copyRequested);
    QSignalSpy paste(memo, &MemoEdit::pasteRequested);
    QTest::keyClick(memo, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(cut.count(), 1);
    EXPECT_EQ(copy.count(), 1);
    EXPECT_EQ(paste.count(), 1);
    EXPECT_EQ(memo->text(), "abc def");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "zzz");
}

TEST_F(MemoWindow, TabInsertsNothingAndKeepsTheFocus) {
    QList<int> down;
    QList<int> up;
    QObject::connect(memo, &MemoEdit::keyDown, [&](QKeyEvent* event) { down << event->key(); });
    QObject::connect(memo, &MemoEdit::keyUp, [&](QKeyEvent* event) { up << event->key(); });
    QTest::keyClick(memo, Qt::Key_Tab);
    QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(memo->text(), "abc def");
    EXPECT_TRUE(memo->hasFocus());
    // The two key codes are counted together, so it does not matter which of them a press with
    // Shift arrives as.
    EXPECT_EQ(down.count(Qt::Key_Tab) + down.count(Qt::Key_Backtab), 3);
    EXPECT_EQ(up.count(Qt::Key_Tab) + up.count(Qt::Key_Backtab), 3);
}

TEST_F(MemoWindow, EditingAndNavigationKeysStillWork) {
    // From 4, Ctrl+Right goes to the end and Shift+Home selects everything back to 0. Left drops
    // the selection and stays at its start, so Delete removes "a"; End and Backspace remove "f".
    // That leaves "bc de" for Return and "x" to extend.
    QTest::keyClick(memo, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(memo->selectedText(), "abc def");
    QTest::keyClick(memo, Qt::Key_Left);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "x");
    EXPECT_EQ(memo->text(), "bc de\r\nx");
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(memo->text(), "bc de\r\nx\r\n"); // a paragraph break, never a soft one
    // Each break counts as two characters: 5 + 2 + 1 + 2.
    EXPECT_EQ(memo->textLength(), 10);
}

TEST_F(MemoWindow, InsertTogglesOverwriteMode) {
    QTest::keyClick(memo, Qt::Key_Insert);
    // From 4, "X" and "Y" replace "d" and "e" and leave "f". In insert mode the text would be "abc
    // XYdef".
    QTest::keyClicks(memo, "XY");
    EXPECT_EQ(memo->text(), "abc XYf");
}

TEST_F(MemoWindow, RightClickAsksTheWindowForItsMenu) {
    QSignalSpy requested(memo, &MemoEdit::contextMenuRequested);
    const QPoint local(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, memo->viewport()->mapToGlobal(local));
    QApplication::sendEvent(memo->viewport(), &event);
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.first().first().toPoint(), memo->viewport()->mapToGlobal(local));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MemoWindow, SelectionStaysVisibleWithoutTheFocus) {
    memo->setHideSelection(false);
    QPalette p = memo->palette();
    p.setColor(QPalette::Highlight, Qt::darkGreen);
    memo->setPalette(p);
    EXPECT_EQ(memo->palette().color(QPalette::Inactive, QPalette::Highlight),
              memo->palette().color(QPalette::Active, QPalette::Highlight));
    memo->setHideSelection(true);
    // A hidden selection is painted in the background colour while the focus is elsewhere, so the
    // inactive highlight has to equal the active base.
    EXPECT_EQ(memo->palette().color(QPalette::Inactive, QPalette::Highlight),
              memo->palette().color(QPalette::Active, QPalette::Base));
}

// Receives whatever the control lets through.
class DropTarget : public QWidget {
public:
    DropTarget() { setAcceptDrops(true); }
    int entered = 0;

protected:
    // Qt offers a drag to the parent when the child does not accept it, so a count of 1 shows that
    // the control let it pass.
    void dragEnterEvent(QDragEnterEvent* event) override {
        ++entered;
        event->acceptProposedAction();
    }
};

TEST(EditControlDrops, DroppedFilesAreLeftToTheWindow) {
    DropTarget window;
    auto* memo = new MemoEdit(&window);
    memo->resize(200, 100);
    window.resize(200, 100);
    window.show();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/notes.txt")});
    // The data carries text beside the URL, so the control has to refuse it because of the URL;
    // going by the text alone, it would insert the path.
    files.setText("/tmp/notes.txt");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &enter);
    EXPECT_EQ(window.entered, 1);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &drop);
    EXPECT_EQ(memo->text(), "");
}

TEST(EditControlDrops, DroppedTextIsInsertedWithinTheLimit) {
    MemoEdit memo;
    memo.resize(200, 100);
    QMimeData text;
    text.setText("dropped");
    const auto drop = [&] {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo.viewport(), &drop);
    };
    drop();
    EXPECT_EQ(memo.text(), "dropped");
    // Leaves room for 3 characters while "dropped" has 7. The length must stay as it was: the text
    // is refused whole, not cut to its first 3 letters.
    memo.setText(textOfLength(MemoEdit::MaxTextLength - 3));
    ASSERT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 3);
    drop();
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 3);
}

TEST(EditControlInput, CommittedInputMethodTextIsRefusedWholeBeyondTheLimit) {
    MemoEdit memo;
    memo.setText(textOfLength(MemoEdit::MaxTextLength - 1));
    memo.setSelection(MemoEdit::MaxTextLength - 1, -1);
    // One place is left, so "ab" would end one past the limit and not even its "a" may go in. The
    // single "a" after it lands exactly on MaxTextLength, which is still allowed.
    QInputMethodEvent tooLong;
    tooLong.setCommitString("ab");
    QApplication::sendEvent(&memo, &tooLong);
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 1);
    QInputMethodEvent fits;
    fits.setCommitString("a");
    QApplication::sendEvent(&memo, &fits);
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
}

} // namespace
