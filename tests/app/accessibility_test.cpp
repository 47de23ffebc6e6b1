#include "mainwindow_fixture.h"

#include "app/windowlayout.h"
#include "platform/memoedit.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

// What a screen reader finds in the window: every interface below `root` that is not invisible.
void collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& found) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->state().invisible)
            continue;
        found << child;
        collect(child, found);
    }
}

QList<QAccessibleInterface*> shownInterfaces(QWidget* window) {
    QList<QAccessibleInterface*> found;
    collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

class AccessibilityTest : public MainWindowTest {
protected:
    AccessibilityTest() {
        window = start();
        window->show();
    }
    std::unique_ptr<TMainQuelm95> window;
};

TEST_F(AccessibilityTest, EveryControlHasARoleAndANameAndNoHiddenHelperIsShown) {
    const WindowLayout& l = window->layout();
    int texts = 0;
    for (QAccessibleInterface* a : shownInterfaces(window.get())) {
        const QAccessible::Role role = a->role();
        EXPECT_NE(role, QAccessible::NoRole) << a->object()->objectName().toStdString();
        if (role == QAccessible::EditableText)
            ++texts;
        const bool control = role == QAccessible::Button || role == QAccessible::PushButton ||
                             role == QAccessible::EditableText || role == QAccessible::MenuItem ||
                             role == QAccessible::CheckBox;
        if (control && a->state().focusable) {
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << a->object()->metaObject()->className() << " "
                << a->object()->objectName().toStdString();
        }
    }
    // Only the real text: SwitchMemo, which lies under it, is hidden while the text shows.
    EXPECT_EQ(texts, 1);
    EXPECT_TRUE(l.SwitchMemo->isHidden());
    l.MainMemo->hide();
    EXPECT_FALSE(l.SwitchMemo->isHidden());
    l.MainMemo->show();
    EXPECT_TRUE(l.SwitchMemo->isHidden());
    EXPECT_EQ(l.SwitchMemo->geometry(), l.MainMemo->geometry());

    // A toolbar button is named by its hint.
    QToolButton* spell = window->commands().button(QStringLiteral("SpeedButtonSpell"));
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spell)->text(QAccessible::Name),
              spell->toolTip());
}

// A label announces a new text (NameChanged) only while it has no accessible name of its own,
// so the panels' captions are their descriptions and their text is their name. (The offscreen
// platform has no accessibility bridge, so the events themselves cannot be watched here.)
TEST_F(AccessibilityTest, StatusLineCountAndClockAreReadByTheirText) {
    const WindowLayout& l = window->layout();
    l.MainMemo->setSelection(0, 0);
    l.MainMemo->replaceSelection(QStringLiteral("abc"), true);
    l.lblStatusBar->setText(QStringLiteral("Saved"));
    l.pnlDateTime->setText(QStringLiteral("12:00"));
    for (QLabel* panel : {l.pnlChars, l.lblStatusBar, l.pnlDateTime}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
        EXPECT_EQ(a->text(QAccessible::Name), panel->text()) << panel->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
        EXPECT_TRUE(panel->accessibleName().isEmpty()) << panel->objectName().toStdString();
    }
    EXPECT_EQ(l.pnlChars->text().trimmed(), "3");
}

// The text reports its content, caret and where each character is drawn; a line break counts
// once, as in the text it reports.
TEST_F(AccessibilityTest, TheTextReportsContentCaretAndCharacterPlaces) {
    platform::MemoEdit* memo = window->MainMemo();
    memo->setText(QStringLiteral("first\r\nsecond\r\nthird line"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(memo);
    ASSERT_NE(a, nullptr);
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Value), "first\nsecond\nthird line");
    EXPECT_EQ(text->characterCount(), 23);
    EXPECT_EQ(text->text(13, 18), "third");

    memo->setSelection(15, 20); // "third" in CR LF positions
    EXPECT_EQ(text->cursorPosition(), 18);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(13, 18));

    const struct {
        int offset;
        int line;
    } cases[] = {{0, 0}, {4, 0}, {6, 1}, {13, 2}, {20, 2}};
    for (const auto& c : cases) {
        QTextCursor cursor(memo->document());
        cursor.setPosition(c.offset);
        const QRect drawn = memo->cursorRect(cursor);
        const QRect reported = text->characterRect(c.offset);
        EXPECT_EQ(reported.top(), memo->viewport()->mapToGlobal(drawn.topLeft()).y())
            << "offset " << c.offset;
        EXPECT_EQ(reported.left(), memo->viewport()->mapToGlobal(drawn.topLeft()).x())
            << "offset " << c.offset;
        EXPECT_GT(reported.width(), 0) << "offset " << c.offset;
        EXPECT_EQ(text->offsetAtPoint(reported.center()), c.offset) << "offset " << c.offset;
    }
    EXPECT_GT(text->characterRect(13).top(), text->characterRect(6).top());
    EXPECT_GT(text->characterRect(6).top(), text->characterRect(0).top());
}

} // namespace

namespace {

// Spell Check chosen through the accessibility bus, from the menu or the toolbar: the call
// returns at once and the check runs from the event loop, its question waiting as it does for
// the keyboard.
TEST_F(AccessibilityTest, SpellCheckChosenThroughTheBusReturnsAtOnce) {
    ASSERT_TRUE(QFile::copy(QUELM_BIN_DIR "/ENGLISH.DCT",
                            programFolder.filePath(QStringLiteral("ENGLISH.DCT"))));
    window->MainMemo()->setText(QStringLiteral("the cat sat"));
    QAction* item = window->commands().item(QStringLiteral("mnuSpellCheck"));
    QToolButton* button = window->commands().button(QStringLiteral("SpeedButtonSpell"));
    for (QObject* command : std::initializer_list<QObject*>{item, button}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(command);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), command == item ? "Spell Check..." : "Spell Check");
        EXPECT_EQ(a->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(prompts.log().size(), 0u)
            << command->metaObject()->className() << " ran the check inside the call";
        prompts.expect(platform::MessageKind::Information,
                       QStringLiteral("No errors found. Spell checking complete..."),
                       platform::Buttons::Ok, platform::Answer::Ok);
        QCoreApplication::processEvents();
        prompts.verify();
        prompts.clearLog();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item)->role(), QAccessible::MenuItem);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window->commands().item(QStringLiteral("mnuFont")))
            ->text(QAccessible::Name),
        "Font & Forecolor...");
}

} // namespace
