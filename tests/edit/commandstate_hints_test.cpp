#include "edit/editwindow_fixture.h"
#include "edit/statusline.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window must be exposed before the pointer can be moved over it, so the constructor waits for
// that. The status line is declared after the window it refers to, so it is built later and
// destroyed first.
class StatusLineTest : public testing::Test {
protected:
    StatusLineTest() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The pointer moves onto `at` in `control`, by default its middle.
    QString hover(QWidget* control, QPoint at = {}) {
        // QPoint(0, 0) counts as null, so the top left corner cannot be asked for: it means the
        // middle.
        QTest::mouseMove(control, at.isNull() ? control->rect().center() : at);
        QCoreApplication::processEvents();
        return window.lblStatusBar->text();
    }

    EditWindow window;
    edit::StatusLine status{window};
};

// The order of the steps matters: each starts from the line the step before left behind, so a hint
// that is not replaced shows up as a failure. The label has neither hint nor tooltip and shows the
// status bar's hint, while the clock panel, which has a tooltip, shows blanks.
TEST_F(StatusLineTest, WalkFromAToolbarButtonOntoTheTextAndBack) {
    QWidget* cut = window.button("SpeedButtonCut");
    const QString text = QStringLiteral("  Right-click mouse for popup menu");
    const QString dropHint = QStringLiteral("  Load file by dragging and dropping on window");
    const struct {
        const char* where;
        QWidget* control;
        QString line;
    } walk[] = {
        {"text", window.memo->viewport(), text},
        {"button", cut, QStringLiteral("  ")},
        {"text again", window.memo->viewport(), text},
        {"status bar", window.statusBar, dropHint},
        {"status label, no hint of its own", window.lblStatusBar, dropHint},
        {"clock panel, tooltip only", window.pnlDateTime, QStringLiteral("  ")},
        {"back on the bare status bar", window.statusBar, dropHint},
        {"bare toolbar", window.toolbar, QStringLiteral("  ")},
        {"character count", window.pnlChars, QStringLiteral("  ")},
        {"text from the count", window.memo->viewport(), text},
    };
    // The bare status bar lies right of the clock panel; its middle is under the label.
    const QPoint bareStatusBar(window.statusBar->width() - 2, 10);
    for (const auto& step : walk) {
        const QPoint at = step.control == window.statusBar ? bareStatusBar : QPoint();
        EXPECT_EQ(hover(step.control, at), step.line) << step.where;
    }
}

TEST_F(StatusLineTest, HighlightedMenuItemShowsItsHint) {
    hover(window.memo->viewport());
    window.menuBar->setActiveAction(window.editMenu->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.editMenu));
    window.editMenu->setActiveAction(window.item("mnuCut"));
    EXPECT_EQ(window.lblStatusBar->text(),
              QStringLiteral("  Delete selected text and copy to clipboard"));
    // mnuCopy has no hint, so the hint of mnuCut must be cleared rather than left standing.
    window.editMenu->setActiveAction(window.item("mnuCopy"));
    EXPECT_EQ(window.lblStatusBar->text(), QStringLiteral("  "));
    window.editMenu->close();
}

// Alt+E highlighted the Edit menu's first item, and the pointer leaving the text as the menu
// took the mouse blanked that item's hint.
TEST_F(StatusLineTest, MenuOpenedFromTheKeyboardKeepsItsFirstItemsHint) {
    // mnuPrint is the first action the fixture adds to the Edit menu, so Alt+E highlights it; it
    // needs a hint here because the fixture gives it none.
    window.item("mnuPrint")->setStatusTip(QStringLiteral("Print all text with preset margins"));
    hover(window.memo->viewport());
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.editMenu));
    // Sending the leave event by hand fixes the order: it arrives after the item's hint is already
    // shown.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.memo->viewport(), &leave);
    EXPECT_EQ(window.editMenu->activeAction(), window.item("mnuPrint"));
    EXPECT_EQ(window.lblStatusBar->text(), QStringLiteral("  Print all text with preset margins"));
    window.editMenu->close();
}

TEST_F(StatusLineTest, HandlerRunsOnlyWhenTheHintChanges) {
    status.ShowStatusHint(QStringLiteral("one"));
    // This text marks the label, so a repeated hint that wrote to it again would be noticed.
    window.lblStatusBar->setText(QStringLiteral("touched"));
    status.ShowStatusHint(QStringLiteral("one"));
    EXPECT_EQ(window.lblStatusBar->text(), QStringLiteral("touched"));
    status.ShowStatusHint(QStringLiteral("A & B"));
    EXPECT_EQ(window.lblStatusBar->text(), QStringLiteral("  A & B"));
}

} // namespace
