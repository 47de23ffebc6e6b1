/*
 * Builds a real main window through the shared fixture and compares its menus, popup, toolbar,
 * controls and timers with tables written out by hand. Live actions are turned into the same rows
 * as the expected ones, and describe prints both to text, so a failure shows the lines that
 * differ. A wanted change to a caption, shortcut or order therefore has to be made in these tables
 * too. The later tests need a shown window with the keyboard focus, because shortcuts depend on
 * which widget holds it.
 */
#include "app/systemwording.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QAccessible>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// One row per menu entry as the user sees it: "-" for a separator; init C checked, D disabled.
struct Row {
    // The fields are plain pointers so that the tables can be literals. Rows made from live
    // actions point into a buffer owned by the caller and are valid only while that buffer lives.
    const char* name;
    const char* caption = "";
    const char* shortcut = "";
    const char* statusTip = "";
    char init = ' ';
};

// Stands for a separator in the expected tables and in rowsOf alike, so both sides print the same
// line whatever text the separator action itself may carry.
const Row sep{"-"};

// Describes a top-level menu or a submenu: name is compared with the menu's object name and
// caption with its title.
struct MenuRows {
    const char* name;
    const char* caption;
    std::vector<Row> rows;
};

// The order is that of the menu bar, since the test pairs entry i with the bar's action i. Titles
// are compared exactly, including the trailing space in "&File ". An entry that opens a submenu
// appears here as an ordinary row, and its contents are listed in the submenu table.
const std::vector<MenuRows> expectedMenus = {
    {"mnuFile",
     "&File ",
     {{"mnuNew", "&New", "Ctrl+N", "Clear screen to start new text"},
      {"mnuOpen", "&Open...", "Ctrl+O", "Open existing file"},
      {"OpenQuelmFile", "Open &QuelmFile", "F2", "Load default Quelmfile"},
      sep,
      {"mnuSave", "&Save", "Ctrl+S", "Save text under current filename"},
      {"mnuSaveAs", "Save &As...", "Ctrl+A", "Save text as new filename"},
      {"mnuRestoreBackup", "Restore from &Backup...", "",
       "Bring back an earlier version of the text from its backup history"},
      sep,
      {"mnuPrint", "&Print", "Ctrl+P", "Print all text with preset margins"},
      {"mnuPrintPreview", "Print Pre&view...", "", "Show the pages as Print will print them"},
      {"mnuHeaderFooter", "Add &Title && PgNum", "", "Add title and page number when printing text",
       'C'},
      {"EjectPrinterPage1", "&Eject Page", "Ctrl+E", "Eject one page from printer"},
      sep,
      {"mnuPrintQuick", "P&rint Quick", "Ctrl+R",
       "Print all text with long lines wrapped and no formatting"},
      {"mnuPrintSelected", "Print Se&lected", "Ctrl+L",
       "Print highlighted text without formatting"},
      {"mnuPrintSetup", "Print Set&up...", "", "Set up printer for printing"},
      sep,
      {"mnuExitSave", "&Quit && Save", "F12", "Exit and automatically save file"},
      {"mnuExit", "E&xit", "", "Exit program with option to save changed file"}}},
    {"mnuEdit",
     "&Edit ",
     {{"mnuUndo", "&Undo", "Ctrl+Z", "Undo last change to text"},
      sep,
      {"mnuClearClipboard", "Clear Clip&board", "", "Clear Windows clipboard"},
      {"mnuSelectAll", "Select &All", "", "Highlight all text in window"},
      sep,
      {"mnuCut", "C&ut", "Ctrl+X", "Delete selected text and copy to clipboard"},
      {"mnuCopy", "&Copy", "Ctrl+C", "Copy selected text to clipboard"},
      {"mnuPaste", "&Paste", "Ctrl+V", "Paste contents of clipboard to screen"},
      {"mnuDelete", "De&lete", "Ctrl+Del", "Delete selected text"},
      sep,
      {"mnuInsertDate", "Insert &Date", "F5", "Insert today's date into text"},
      {"mnuInsertTime", "Insert &Time", "F6", "Insert present time into text"}}},
    {"mnuTools",
     "&Tools",
     {{"mnuFind", "&Find...", "F3", "Find text string in window"},
      {"mnuReplace", "&Replace...", "F4", "Replace text string with another string"},
      {"mnuSpellCheck", "&Spell Check...", "F7", "Check for spelling errors in text"},
      {"mnuWordCount", "Word &Count", "", "Count the words and the different words in text"},
      {"mnuDialer", "&Dialer...", "F8", "Launch Windows 95 Dialer"},
      {"mnuExplorer", "&Explorer...", "F9", "Launch Windows 95 Explorer"}}},
    {"mnuSettings",
     "&Settings ",
     {{"mnuFont", "&Font && Forecolor...", "", "Select screen font and color"},
      sep,
      {"mnuBackcolor", "&Backcolor...", "", "Set background color for text area"},
      {"mnuColorHints", "Back&color Tips", "", "Tips on selecting a good backcolor"},
      sep,
      {"mnuAutoloadNotes", "Autoload &QuelmFile", "",
       "Load default Quelmfile automatically when program launched", 'C'},
      {"mnuLaunchMinimized", "Start &Minimized", "", "Launch program in minimized state"},
      {"mnuRecoverUnsaved", "&Recover Unsaved Text", "",
       "Keep unsaved text safe to restore after a crash", 'C'},
      {"mnuOpenAllFiles", "Open &Any File", "", "Set open dialog to display all file extensions"},
      {"mnuWordWrap", "&Word Wrap", "Ctrl+W", "Activate word wrap for all screen text"},
      {"mnuSpellAsYouType", "Check Spelling As &You Type", "",
       "Underline words the dictionary does not know while you type"},
      {"mnuSkipAddresses", "Skip Web and &E-mail Addresses", "",
       "Leave web and e-mail addresses, file paths and words with digits unchecked", 'C'},
      sep,
      {"mnuToolbar", "&Toolbar", "", "Add or remove toolbar at top of screen", 'C'},
      {"mnuStatusbar", "&Statusbar", "", "Add or remove status bar at bottom of screen", 'C'},
      sep,
      {"mnuSpellLanguage", "Spelling &Language", "", "Choose the language the spell check uses"},
      {"mnuSpellDialog", "Spell &Dialog", "", "Choose the look of the spell check window"}}},
    {"mnuHelp",
     "&Help ",
     {{"mnuContents", "&Contents", "F1", "Table of contents for program help"},
      {"SearchforHelpOn1", "&Search for Help On...", "", "Search help index by topic"},
      {"HowtouseHelp1", "&How to Use Help...", "", "Tips on using help files"},
      sep,
      {"mnuAbout", "&About...", "", "Information about program's developer"}}},
};

// The submenus, with the radio item ticked at a first start.
const std::vector<MenuRows> expectedSubmenus = {
    {"mnuSpellLanguage",
     "Spelling &Language",
     {{"mnuSpellEnglish", "&English", "", "Check spelling in American English", 'C'},
      {"mnuSpellBritish", "&British", "", "Check spelling in British English"},
      {"mnuSpellSpanish", "&Spanish", "",
       "Check spelling in Spanish, with buttons for the accented letters"},
      {"mnuSpellItalian", "&Italian", "", "Check spelling in Italian"},
      {"mnuSpellDutch", "&Dutch", "", "Check spelling in Dutch"},
      sep,
      {"mnuSpellSecond", "Also &Accept", "",
       "Choose a second language whose words the spell check knows too"}}},
    {"mnuSpellSecond",
     "Also &Accept",
     // Hidden, so unavailable, while English is the spelling language.
     {{"mnuSecondEnglish", "&English", "", "Also accept words of American English", 'D'},
      {"mnuSecondBritish", "&British", "", "Also accept words of British English"},
      {"mnuSecondSpanish", "&Spanish", "", "Also accept words of Spanish"},
      {"mnuSecondItalian", "&Italian", "", "Also accept words of Italian"},
      {"mnuSecondDutch", "&Dutch", "", "Also accept words of Dutch"},
      {"mnuSecondNone", "(&None)", "", "Check with the spelling language alone", 'C'}}},
    {"mnuSpellDialog",
     "Spell &Dialog",
     {{"mnuDialogWordPerfect", "&WordPerfect", "",
       "Spell checker with a column of buttons beside the suggestions", 'C'},
      {"mnuDialogMSWord", "&MS Word", "",
       "Spell checker showing the word in question above two columns of buttons"},
      {"mnuDialogWordPro96", "Word&Pro 96", "",
       "Spell checker as a slim bar without a title, moved by dragging"}}},
};

// Apart from Help the entries show no shortcut. A blank init means enabled, so Undo, Cut and Copy
// are expected to be available here at a first start, while the toolbar buttons for them are
// disabled.
const std::vector<Row> expectedPopup = {
    {"popUndo", "Undo"},
    sep,
    {"ClearClipboard1", "ClearClipboard"},
    sep,
    {"popCut", "Cut"},
    {"popCopy", "Copy"},
    {"popPaste", "Paste"},
    {"popDelete", "Delete"},
    sep,
    {"Help1", "Help", "F1"},
};

struct ButtonRow {
    const char* name;
    const char* tooltip;
    char init = ' ';
};

// Listed from left to right: the position of a row in this array gives the expected x coordinate
// of its button, so a new button belongs at its place on the bar and not at the end.
const ButtonRow expectedButtons[] = {
    {"SpeedButtonNew", "New File"},      {"SpeedButtonOpen", "Open File"},
    {"SpeedButtonSave", "Save File"},    {"SpeedButtonFind", "Find Text"},
    {"SpeedButtonUndo", "Undo", 'D'},    {"SpeedButtonCut", "Cut", 'D'},
    {"SpeedButtonCopy", "Copy", 'D'},    {"SpeedButtonPaste", "Paste"},
    {"SpeedButtonDate", "Insert Date"},  {"SpeedButtonTime", "Insert Time"},
    {"SpeedButtonFont", "Fonts"},        {"SpeedButtonColor", "Backcolor"},
    {"SpeedButtonSpell", "Spell Check"}, {"SpeedButtonPrint", "Print"},
    {"SpeedButtonHelp", "Help"},
};

// The entries of `menu` in the form of the expected rows.
std::vector<Row> rowsOf(const QMenu* menu, std::vector<QByteArray>& keep) {
    std::vector<Row> rows;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            rows.push_back(sep);
            continue;
        }
        // Stores the UTF-8 bytes in keep and returns a pointer into them. When the vector grows,
        // the QByteArray objects move but their character data stays where it is, so pointers
        // handed out earlier remain valid. A vector of std::string would not give that guarantee
        // for short texts.
        const auto text = [&](const QString& s) {
            keep.push_back(s.toUtf8());
            return keep.back().constData();
        };
        // Checked is tested first, so an entry that is both checked and disabled is reported as
        // 'C'. 'D' therefore means disabled and not checked.
        const char init = a->isChecked() ? 'C' : (a->isEnabled() ? ' ' : 'D');
        // PortableText gives "Ctrl+N" in every locale and on every platform. The native form could
        // be translated or use symbols, and would then not match the tables.
        rows.push_back({text(a->objectName()), text(a->text()),
                        text(a->shortcut().toString(QKeySequence::PortableText)),
                        text(a->statusTip()), init});
    }
    return rows;
}

// Prints one line per row, which turns a mismatch into a readable text difference. The status tips
// of expected and live rows both go through onThisSystem, so the tables can keep a single wording
// and still match on a system where the program shows another. Names, captions and shortcuts are
// compared as they stand.
std::string describe(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& r : rows)
        out += std::string(r.name) + " | " + r.caption + " | " + r.shortcut + " | " +
               onThisSystem(r.statusTip).toStdString() + " | " + r.init + "\n";
    return out;
}

TEST_F(MainWindowTest, MenusMatchTheCommandTable) {
    auto w = start();
    // Holds the text behind all live rows of this test. It is declared outside the loops and
    // handed to each rowsOf call, so the pointers outlast the comparison that uses them.
    std::vector<QByteArray> keep;
    const QList<QAction*> bar = w->menuBar()->actions();
    // A fatal check, because the loop below indexes the bar by the size of the expected table and
    // a shorter bar would be read past its end.
    ASSERT_EQ(bar.size(), qsizetype(expectedMenus.size()));
    for (size_t i = 0; i < expectedMenus.size(); ++i) {
        const QMenu* menu = bar[i]->menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->objectName(), expectedMenus[i].name);
        EXPECT_EQ(menu->title(), expectedMenus[i].caption);
        EXPECT_EQ(describe(rowsOf(menu, keep)), describe(expectedMenus[i].rows))
            << expectedMenus[i].name;
    }
    // Submenus are fetched by name from the command set, so one nested in another, such as
    // mnuSpellSecond inside mnuSpellLanguage, needs no walk through its parent.
    for (const MenuRows& sub : expectedSubmenus) {
        const QMenu* menu = w->commands().menu(sub.name);
        EXPECT_EQ(menu->title(), sub.caption);
        EXPECT_EQ(describe(rowsOf(menu, keep)), describe(sub.rows)) << sub.name;
        for (const QAction* a : menu->actions()) {
            // Separators and entries that open a further submenu are not choices. The remaining
            // entries must belong to an exclusive group; without one, choosing Spanish would leave
            // English ticked as well.
            if (a->isSeparator() || a->menu())
                continue;
            EXPECT_TRUE(a->actionGroup() && a->actionGroup()->isExclusive())
                << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(describe(rowsOf(w->commands().popup(), keep)), describe(expectedPopup));
    EXPECT_EQ(w->commands().popup()->objectName(), "PopupMenu1");
    // Popup entries have no status line text of their own, and their tooltip is just the caption
    // without its mnemonic mark.
    for (const QAction* a : w->commands().popup()->actions())
        EXPECT_TRUE(a->statusTip().isEmpty() && a->toolTip() == a->text().remove('&'))
            << a->objectName().toStdString();
}

TEST_F(MainWindowTest, ToolbarButtonsMatchTheCommandTable) {
    auto w = start();
    // Counts the buttons already visited and so depends on the loop following the order of
    // expectedButtons.
    int n = 0;
    for (const ButtonRow& b : expectedButtons) {
        SCOPED_TRACE(b.name);
        const QToolButton* button = w->commands().button(b.name);
        EXPECT_EQ(button->parentWidget(), w->layout().pnlSpeedBar);
        // The buttons adjoin without gaps: the first stands at x = 6, the second at 34 and the
        // third at 62, each 28 pixels square and 4 below the top of the bar.
        EXPECT_EQ(button->geometry(), QRect(6 + 28 * n++, 4, 28, 28));
        EXPECT_EQ(button->toolTip(), b.tooltip);
        EXPECT_EQ(button->statusTip(), "");
        EXPECT_EQ(button->accessibleName(), b.tooltip);
        // The first refresh at start-up has set the buttons that follow the text and the
        // clipboard; here both are empty.
        static const QStringList followTheText = {
            "SpeedButtonFind",  "SpeedButtonUndo",  "SpeedButtonCut",  "SpeedButtonCopy",
            "SpeedButtonPaste", "SpeedButtonPrint", "SpeedButtonSpell"};
        EXPECT_EQ(button->isEnabled(), !followTheText.contains(b.name));
        // Never a blank button, and a distinct look when disabled.
        const QIcon icon = button->icon();
        // Must hold before the pixmaps are compared, since a null icon yields null images in both
        // modes and the later checks would report a less direct failure.
        ASSERT_FALSE(icon.isNull());
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
        EXPECT_FALSE(normal.isNull());
        EXPECT_NE(normal, disabled);
    }
}

TEST_F(MainWindowTest, ControlsCarryNamesHintsAndTimers) {
    auto w = start();
    const WindowLayout& l = w->layout();
    EXPECT_EQ(w->objectName(), "MainQuelm95");
    EXPECT_EQ(l.pnlSpeedBar->height(), 34);
    EXPECT_EQ(l.Bevel1->height(), 2);
    EXPECT_EQ(l.pnlChars->geometry().topLeft(), QPoint(600, 10));
    EXPECT_EQ(l.pnlChars->height(), 18);
    // Only a lower bound can be checked, as the width follows the metrics of the font in use.
    EXPECT_GE(l.pnlChars->width(), 58); // wider where the font needs it for "1000000 "
    EXPECT_EQ(l.pnlChars->toolTip(), "Char Count");
    EXPECT_EQ(l.pnlDateTime->toolTip(), "Date & Time");
    EXPECT_EQ(l.MainMemo->toolTip(), "");
    EXPECT_EQ(l.MainMemo->statusTip(), "Right-click mouse for popup menu");
    EXPECT_EQ(l.pnlStatusBar->statusTip(), "Load file by dragging and dropping on window");
    // This limit is also the largest number the character count has to show, which ties it to the
    // width of pnlChars above.
    EXPECT_EQ(l.MainMemo->maxLength(), 1000000);
    EXPECT_TRUE(l.SwitchMemo->isReadOnly());
    EXPECT_EQ(l.SwitchMemo->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(l.SwitchMemo->toPlainText().isEmpty());
    // The two text controls cover the same rectangle, so whichever is in front fills the same
    // area. SwitchMemo is read-only and refuses the focus, which keeps typed keys out of it.
    EXPECT_EQ(l.MainMemo->geometry(), l.SwitchMemo->geometry());
    for (QWidget* control :
         std::initializer_list<QWidget*>{l.pnlSpeedBar, l.SwitchMemo, l.MainMemo, l.pnlStatusBar})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    // The panels' text is their accessible name, so that a screen reader hears it change.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{l.pnlChars, l.lblStatusBar, l.pnlDateTime})
        EXPECT_FALSE(panel->accessibleDescription().isEmpty()) << panel->objectName().toStdString();

    // Intervals are in milliseconds: half a minute for the clock, one minute for the backup and
    // three quarters of a second for the minimize timer.
    struct TimerRow {
        const char* name;
        int interval;
        bool active;
    };
    for (const TimerRow& t :
         {TimerRow{"ClockTimer", 30000, true}, TimerRow{"BackupTimer", 60000, true},
          TimerRow{"MinimizeTimer", 750, true}}) {
        // The lookup is by object name among the window's children, so a timer that loses its name
        // or its parent fails here even if it still runs.
        const QTimer* timer = w->findChild<QTimer*>(t.name);
        ASSERT_TRUE(timer) << t.name;
        EXPECT_EQ(timer->interval(), t.interval) << t.name;
        EXPECT_EQ(timer->isActive(), t.active) << t.name;
    }
}

// A shown, active window whose text control has the keyboard focus.
class FocusedWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        w = start();
        // A fatal failure inside a helper ends only that helper. The wrapper makes it end SetUp
        // too, and a fatal failure in SetUp keeps the test body from running against a window
        // without focus.
        ASSERT_NO_FATAL_FAILURE(showFocused(*w));
        ASSERT_TRUE(w->MainMemo()->hasFocus());
    }
    // Owned by this class and not by the base, so the window is destroyed before the base
    // fixture's members, which were constructed earlier.
    std::unique_ptr<TMainQuelm95> w;
};

TEST_F(FocusedWindowTest, MenuShortcutsWinOverTheTextControlsKeys) {
    struct Case {
        QKeyCombination key;
        const char* item;
    };
    // Ctrl+V has to come before Ctrl+X and Ctrl+C. Those put other text on the clipboard, and the
    // closing search for "clip" would then no longer show that the paste was refused. F1 must
    // reach mnuContents although the popup's Help1 carries the same key.
    const Case cases[] = {
        {Qt::CTRL | Qt::Key_A, "mnuSaveAs"},
        {Qt::CTRL | Qt::Key_V, "mnuPaste"},
        {Qt::CTRL | Qt::Key_X, "mnuCut"},
        {Qt::CTRL | Qt::Key_C, "mnuCopy"},
        {Qt::CTRL | Qt::Key_Z, "mnuUndo"},
        {Qt::CTRL | Qt::Key_Delete, "mnuDelete"},
        {Qt::CTRL | Qt::Key_W, "mnuWordWrap"},
        {QKeyCombination(Qt::Key_F1), "mnuContents"},
        {QKeyCombination(Qt::Key_F5), "mnuInsertDate"},
    };
    w->MainMemo()->setText("abc\r\ndef");
    clipboard.setText("clip");
    // Our handlers answer, not the control: Ctrl+A is Save As, not Select All, and Ctrl+V over a
    // selection is refused instead of pasted.
    dialogs.expectSaveFile(std::nullopt);
    // Both answers are queued before the loop, because the handlers ask while the key click is
    // still being delivered. Ctrl+A finds a cancelled save dialog and Ctrl+V an acknowledged
    // message.
    prompts.expect(platform::MessageKind::Information, "Cannot paste while text selected.",
                   platform::Buttons::Ok, platform::Answer::Ok);
    for (const Case& c : cases) {
        // With a selection every one of these commands' rules holds.
        w->MainMemo()->setSelection(0, 3);
        // A fresh spy for each case makes the expected count exactly one, so a key that is ignored
        // and a key that fires its command twice both fail.
        QSignalSpy spy(item(*w, c.item), &QAction::triggered);
        QTest::keyClick(w->MainMemo(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(spy.count(), 1) << c.item;
    }
    EXPECT_FALSE(w->MainMemo()->text().contains("clip"));
}

TEST_F(FocusedWindowTest, HiddenDialerItemIgnoresF8) {
    // Qt does not activate the shortcut of an invisible action, so hiding the item is enough to
    // silence its key. The spy watches the action itself and would catch the command from whatever
    // source it came.
    item(*w, "mnuDialer")->setVisible(false);
    QSignalSpy spy(item(*w, "mnuDialer"), &QAction::triggered);
    QTest::keyClick(w->MainMemo(), Qt::Key_F8);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(FocusedWindowTest, RightClickOpensThePopupAndF1ThereRunsHelp) {
    // The context menu event is sent directly, with the viewport's position and the matching
    // global one, because a simulated right-button press need not produce such an event on each
    // platform. sendEvent returns when the handler does, so the menu has to open without a
    // blocking loop for the test to go on.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            w->MainMemo()->viewport()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(w->MainMemo()->viewport(), &click);
    QMenu* popup = w->commands().popup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    QSignalSpy help1(item(*w, "Help1"), &QAction::triggered);
    QSignalSpy contents(item(*w, "mnuContents"), &QAction::triggered);
    // The key goes to the open popup, as it would for a user. Help1 and mnuContents share F1, so
    // both are watched: one must fire, and the other must not fire along with it.
    QTest::keyClick(popup, Qt::Key_F1);
    EXPECT_EQ(help1.count(), 1);
    EXPECT_EQ(contents.count(), 0);
    popup->close();
}

} // namespace
