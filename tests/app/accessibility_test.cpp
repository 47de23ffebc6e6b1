#include "mainwindow_fixture.h"

#include "app/aboutbox.h"
#include "app/changenotice.h"
#include "app/restoredialog.h"
#include "app/windowlayout.h"
#include "platform/colordialog.h"
#include "platform/filedialogs.h"
#include "platform/fontdialog.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "platform/qtprompts.h"
#include "spell/ui/absspell.h"
#include "spell/ui/spell32.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusTipEvent>
#include <QTest>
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

// A control the user can reach: one that takes the keyboard, or one pressed or chosen with the
// mouse alone (the changed-on-disk bar's buttons take no focus).
bool reachable(const QAccessibleInterface* a) {
    static const QSet<QAccessible::Role> controls = {
        QAccessible::Button,      QAccessible::PushButton, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox,   QAccessible::EditableText,
        QAccessible::SpinBox,     QAccessible::Slider,     QAccessible::List,
        QAccessible::Tree,        QAccessible::Table,      QAccessible::MenuItem,
        QAccessible::PageTab,     QAccessible::ButtonMenu, QAccessible::ButtonDropDown,
        QAccessible::Link};
    return a->state().focusable || controls.contains(a->role());
}

QString describe(const QAccessibleInterface* a) {
    const QObject* o = a->object();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
             QString::number(a->role(), 16));
}

// A control's name, or else the text of the label that names it (a label's buddy, a group's
// title), which screen readers read in its place.
QString nameOrLabel(QAccessibleInterface* a) {
    if (const QString name = a->text(QAccessible::Name).trimmed(); !name.isEmpty())
        return name;
    for (const auto& [label, relation] : a->relations(QAccessible::Label)) {
        if (const QString text = label->text(QAccessible::Name).trimmed(); !text.isEmpty())
            return text;
    }
    return {};
}

// What a screen reader would stumble on in `window`: a shown control with no role, or one the
// user can reach that has no name. Items inside lists and tables (no object of their own) are
// their list's business; scroll bars are read by their value, as in every toolkit.
QStringList unnamedControls(QWidget* window) {
    QStringList faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (root->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("the window has no name");
    for (QAccessibleInterface* a : shownInterfaces(window)) {
        if (!a->object() || !(a->object()->isWidgetType() || qobject_cast<QAction*>(a->object())))
            continue;
        if (a->role() == QAccessible::NoRole)
            faults << describe(a) + QStringLiteral(" has no role");
        else if (reachable(a) && nameOrLabel(a).isEmpty())
            faults << describe(a) + QStringLiteral(" has no name");
    }
    return faults;
}

class AccessibilityTest : public MainWindowTest {
protected:
    AccessibilityTest() {
        window = start();
        window->show();
    }
    std::unique_ptr<TMainQuelm95> window;
};

// The window's own controls are walked with every other window's below.
TEST_F(AccessibilityTest, OneTextNamedToolbarButtonsAndAStatusBarAreShown) {
    const WindowLayout& l = window->layout();
    const QList<QAccessibleInterface*> shown = shownInterfaces(window.get());
    const auto texts = std::count_if(shown.begin(), shown.end(), [](QAccessibleInterface* a) {
        return a->role() == QAccessible::EditableText;
    });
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

    // A screen reader's "read status bar" finds the status line and the clock by this role.
    QList<QAccessibleInterface*> bars;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(bars),
                 [](QAccessibleInterface* a) { return a->role() == QAccessible::StatusBar; });
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0]->object(), l.pnlStatusBar);
    EXPECT_EQ(bars[0]->text(QAccessible::Name), "Status bar");
    QList<QAccessibleInterface*> inside;
    collect(bars[0], inside);
    for (QLabel* panel : {l.lblStatusBar, l.pnlDateTime}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
        EXPECT_TRUE(inside.contains(a)) << panel->objectName().toStdString();
        EXPECT_EQ(a->parent(), bars[0]) << panel->objectName().toStdString();
    }
}

QWidget* topLevel(const char* objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName))
            return w;
    return nullptr;
}

void expectEveryControlNamed(QWidget* window, const char* name) {
    ASSERT_NE(window, nullptr) << name;
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(unnamedControls(window), QStringList()) << name;
    const QList<QAccessibleInterface*> shown = shownInterfaces(window);
    EXPECT_GE(std::count_if(shown.begin(), shown.end(), reachable), 1) << name << " was not walked";
}

// Every window the user can open, walked as a screen reader finds it.
TEST_F(AccessibilityTest, EveryWindowNamesEveryControlTheUserCanReach) {
    window->changeNotice().showFor(QStringLiteral("notes.txt"));
    expectEveryControlNamed(window.get(), "main window with the changed-on-disk bar");

    item(*window, "mnuFind")->trigger();
    expectEveryControlNamed(topLevel("FindDialog1"), "Find");
    item(*window, "mnuReplace")->trigger();
    expectEveryControlNamed(topLevel("ReplaceDialog1"), "Replace");
    window->MainMemo()->setText(QStringLiteral("one two two"));
    item(*window, "mnuWordCount")->trigger();
    expectEveryControlNamed(topLevel("WordForm"), "Word Count");

    TAbtQuelm95 about(false, window.get());
    expectEveryControlNamed(&about, "About");
    platform::HelpWindow help;
    help.showFile(QUELM_BIN_DIR "/QUELM97.HLP");
    expectEveryControlNamed(&help, "help");

    for (const auto& [text, buttons, name] :
         {std::tuple{QStringLiteral("Save changes to Untitled file?"),
                     platform::Buttons::YesNoCancel, "save question"},
          std::tuple{QStringLiteral("Quelm97 ended before the changes to notes.txt were saved."
                                    "\n\nRestore the unsaved text?"),
                     platform::Buttons::YesNo, "recovery question"}}) {
        const auto box = platform::buildMessageBox(platform::MessageKind::Confirmation, text,
                                                   buttons, window.get());
        expectEveryControlNamed(box.get(), name);
    }

    const QDateTime written(QDate(2026, 12, 31), QTime(14, 5));
    RestoreDialog restore(
        {{QStringLiteral("/n/notes.txt"), written, QStringLiteral("one")},
         {QStringLiteral("/n/notes.txt"), written.addSecs(-60), QStringLiteral("two")}},
        QStringLiteral("one"), QStringLiteral("notes.txt"), QFont(),
        [](const QDateTime& t) { return t.toString(); }, window.get());
    expectEveryControlNamed(&restore, "Restore from Backup");

    platform::FontDialog font({QFont(), Qt::black}, {}, window.get());
    expectEveryControlNamed(&font, "Font & Forecolor");
    platform::BasicColorDialog colour(Qt::white, window.get());
    expectEveryControlNamed(&colour, "Backcolor");
    QFileDialog open(window.get());
    platform::configureOpenDialog(open, {QStringLiteral("Open"),
                                         QStringLiteral("txt"),
                                         QStringLiteral("Text files (*.txt)|*.txt"),
                                         1,
                                         {QStringLiteral("/n/notes.txt")},
                                         QString()});
    expectEveryControlNamed(&open, "Open");
    platform::SaveFileDialog save({QString(), QStringLiteral("txt"),
                                   QStringLiteral("Text files (*.txt)|*.txt"), 1, QString()},
                                  window.get());
    expectEveryControlNamed(&save, "Save As");
}

// Each spell dialog style, in English and in Spanish with its accent buttons, as it asks about
// a word during a check; the WordPro 96 style is the bar.
TEST_F(AccessibilityTest, EverySpellDialogNamesEveryControlWhileItAsks) {
    for (const char* dictionary : {"ENGLISH.DCT", "SPANISH.DCT"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUELM_BIN_DIR "/") + dictionary,
                                programFolder.filePath(QString::fromLatin1(dictionary))));
    std::function<void()> whileWaiting;
    long long seenWait = 0;
    events.onPump = [&] {
        if (events.waited() == seenWait || !whileWaiting)
            return;
        seenWait = events.waited();
        std::exchange(whileWaiting, {})();
    };
    for (const char* style : {"mnuDialogWordPerfect", "mnuDialogMSWord", "mnuDialogWordPro96"}) {
        for (const char* language : {"mnuSpellEnglish", "mnuSpellSpanish"}) {
            item(*window, style)->trigger();
            item(*window, language)->trigger();
            window->MainMemo()->setText(QStringLiteral("catx"));
            const std::string name = std::string(style) + " " + language;
            bool asked = false;
            whileWaiting = [&] {
                asked = true;
                spell::ui::TAbsSpellDialog* dialog = window->spellDlg1()->dialog();
                expectEveryControlNamed(dialog, name.c_str());
                dialog->roles().btnClose->click();
            };
            item(*window, "mnuSpellCheck")->trigger();
            EXPECT_TRUE(asked) << name;
            prompts.clearLog();
        }
    }
}

// The count panel, the status line and the clock are read by their text, as a name and as a
// text, with their captions as descriptions.
TEST_F(AccessibilityTest, StatusLineCountAndClockAreReadByTheirText) {
    const WindowLayout& l = window->layout();
    l.MainMemo->setSelection(0, 0);
    l.MainMemo->replaceSelection(QStringLiteral("abc"), platform::Undoable::Yes);
    l.lblStatusBar->setText(QStringLiteral("Saved"));
    l.pnlDateTime->setText(QStringLiteral("12:00"));
    for (QLabel* panel : {l.pnlChars, l.lblStatusBar, l.pnlDateTime}) {
        const std::string name = panel->objectName().toStdString();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
        EXPECT_EQ(a->text(QAccessible::Name), panel->text()) << name;
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << name;
        EXPECT_TRUE(panel->accessibleName().isEmpty()) << name;
        QAccessibleTextInterface* text = a->textInterface();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->text(0, text->characterCount()), panel->text()) << name;
    }
    EXPECT_EQ(l.pnlChars->text().trimmed(), "3");
}

struct Announcement {
    QObject* object;
    QAccessible::Event kind;
    QString removed;
    QString inserted;
};
std::vector<Announcement> announced;

void recordAnnouncement(QAccessibleEvent* event) {
    Announcement a{event->object(), event->type(), {}, {}};
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        a.removed = update->textRemoved();
        a.inserted = update->textInserted();
    }
    announced.push_back(a);
}

// Each change of the panels' texts, made as the program makes it, reaches the accessibility
// bridge as a new name and as the text removed and inserted (AT-SPI's text-changed:delete and
// :insert, what GTK's labels send and screen readers speak). Offscreen has no bridge to send to:
// desktop.accessibility_bus runs this on a display and an accessibility bus of its own.
TEST_F(AccessibilityTest, PanelChangesAreAnnouncedAsTextChanges) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "no accessibility bridge offscreen; desktop.accessibility_bus runs this";
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
        << "the accessibility bridge never came up";
    QAccessible::installUpdateHandler(recordAnnouncement);
    const WindowLayout& l = window->layout();
    const struct {
        QLabel* panel;
        std::function<void()> change;
    } changes[] = {
        {l.pnlChars,
         [&] { l.MainMemo->replaceSelection(QStringLiteral("abc"), platform::Undoable::Yes); }},
        {l.lblStatusBar,
         [&] {
             QStatusTipEvent tip(QStringLiteral("Saved"));
             QCoreApplication::sendEvent(window.get(), &tip);
         }},
        {l.pnlDateTime,
         [&] {
             system.setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
             QMetaObject::invokeMethod(window->ClockTimer, "timeout");
         }},
    };
    for (const auto& c : changes) {
        const std::string name = c.panel->objectName().toStdString();
        const QString before = c.panel->text();
        announced.clear();
        c.change();
        const QString after = c.panel->text();
        ASSERT_NE(before, after) << name;
        const auto of = [&](QAccessible::Event kind) {
            return std::find_if(announced.begin(), announced.end(), [&](const Announcement& a) {
                return a.object == c.panel && a.kind == kind;
            });
        };
        EXPECT_NE(of(QAccessible::NameChanged), announced.end()) << name;
        const auto text = of(QAccessible::TextUpdated);
        ASSERT_NE(text, announced.end()) << name;
        EXPECT_EQ(text->removed, before) << name;
        EXPECT_EQ(text->inserted, after) << name;
    }
    QAccessible::installUpdateHandler(nullptr);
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
