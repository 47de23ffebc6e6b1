// The real main window's wiring: the text control's notices, every command of the command table,
// the shortcut keys and the clock, driven through the window as the user drives it.
#include "app/appearance.h"
#include "app/backuphistory.h"
#include "app/commandtable.h"
#include "app/windowlayout.h"
#include "edit/datetimetext.h"
#include "edit/printing.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"
#include "spell/ui/spell32.h"
#include "spell/ui/wordform.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>

using namespace spell::ui;

using namespace app;

namespace {

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;
using testsupport::FakeHelpViewer;
using testsupport::ScriptedDialogs;

// An unreadable file gives "<missing>", which a comparison can tell from an empty file. Latin-1
// turns one byte into one character, so the bytes are compared without any decoding loss.
QString quelmFileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : "<missing>";
}

// A shown, active window with the keyboard in its text control.
class WiredWindowTest : public MainWindowTest {
protected:
    // Gives a test its first window. Tests that go through many commands assign a new one from
    // shown() for each run.
    void SetUp() override { w = shown(); }
    // A new window as a first start makes it: an empty QuelmFile, an empty clipboard.
    std::unique_ptr<TMainQuelm95> shown() {
        // The file is emptied before start(), so text saved by an earlier window in the same test
        // cannot turn up in the new one. The clipboard is shared between windows too, and a copy
        // left there would upset the checks that expect it empty.
        QFile(quelmFilePath()).resize(0);
        clipboard.clear();
        auto window = start();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Key events go straight to the text control, but shortcuts depend on the active window
        // and on the focus, so both are settled before a test gets the window.
        window->MainMemo()->setFocus();
        return window;
    }
    platform::MemoEdit& memo() const { return *w->MainMemo(); }
    QToolButton* button(const char* name) const {
        return w->commands().button(QString::fromLatin1(name));
    }
    // Sends the key to the text control as a user typing there would, with the combination split
    // into the key and its modifiers.
    void press(QKeyCombination keys) {
        QTest::keyClick(w->MainMemo(), keys.key(), keys.keyboardModifiers());
    }

    // The window under test. On `w = shown()` the new window is complete before the old one is
    // destroyed, so two exist for a moment. Closures that captured `this` read this field when
    // they run and so reach the current window.
    std::unique_ptr<TMainQuelm95> w;
};

TEST_F(WiredWindowTest, TypingUpdatesTheCountAndTheToolbar) {
    const QLabel* count = w->layout().pnlChars;
    EXPECT_EQ(count->text(), "0 ");
    EXPECT_FALSE(button("SpeedButtonFind")->isEnabled());
    EXPECT_FALSE(button("SpeedButtonUndo")->isEnabled());

    QTest::keyClicks(w->MainMemo(), "abc");
    QTest::keyClick(w->MainMemo(), Qt::Key_Return);
    EXPECT_EQ(count->text(), "5 "); // the line break counts two
    for (const char* on :
         {"SpeedButtonFind", "SpeedButtonUndo", "SpeedButtonPrint", "SpeedButtonSpell"})
        EXPECT_TRUE(button(on)->isEnabled()) << on;
    EXPECT_FALSE(button("SpeedButtonCut")->isEnabled());

    // The caret is at the start of the second line, so Shift+Up selects back to the start of the
    // first: "abc" and its line break. That makes the selection non-empty and turns Cut and Copy
    // on.
    QTest::keyClick(w->MainMemo(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(button("SpeedButtonCut")->isEnabled());
    EXPECT_TRUE(button("SpeedButtonCopy")->isEnabled());
}

TEST_F(WiredWindowTest, ClockTimerShowsTheClockText) {
    // Five past noon covers the 12 PM case. The day and the minute keep their leading zero while
    // the month has none: 7, 07, 97 and 12, 05.
    system.setNow(QDateTime(QDate(1997, 7, 7), QTime(12, 5)));
    system.setSeparators(QStringLiteral("."), QStringLiteral("-"));
    // Fires the timer's signal directly, so the test needs no waiting and the text comes from the
    // time and separators just set.
    QMetaObject::invokeMethod(w->ClockTimer, "timeout");
    EXPECT_EQ(w->layout().pnlDateTime->text(), "7.07.97   12-05 PM");
}

// What one command does in a fresh window: `arrange` sets the scene, `check` looks for the
// handler's work. A row without `check` is tested where it needs more than this window: a real
// printer, a dictionary, the About box that main() makes.
struct CommandRow {
    // Runs after the window is made and before the command is fired. It may be empty when a fresh
    // window is scene enough.
    std::function<void()> arrange;
    // Runs once the command has returned. The loops over the tables skip a row where this is
    // empty, since calling an empty std::function throws.
    std::function<void()> check;
};

class CommandTableTest : public WiredWindowTest {
protected:
    // The selection is set after the text because its positions refer to the new text. Equal start
    // and end give a bare caret, by default at the start.
    void setText(const QString& text, int selStart = 0, int selEnd = 0) {
        memo().setText(text);
        memo().setSelection(selStart, selEnd);
    }
    // Builds the expectations, keyed by command name. The closures capture `this` and not the
    // window, so one table serves a whole loop in which runRow() replaces the window for each row.
    // The map keeps its entries sorted by name, but the tests run in the order of the menu and
    // toolbar tables.
    std::map<std::string, CommandRow> rows() {
        const auto elsewhere = CommandRow{};
        // The caret goes behind the "x" first, so typing gives "xy" and one undo must take back
        // the "y" and leave the "x".
        const CommandRow undo{[this] {
                                  setText("x", 1, 1);
                                  QTest::keyClicks(w->MainMemo(), "y");
                              },
                              [this] { EXPECT_EQ(memo().text(), "x"); }};
        const CommandRow clearClipboard{[this] { clipboard.setText("clip"); },
                                        [this] { EXPECT_FALSE(clipboard.hasText()); }};
        // Selecting 0 to 2 of "abc" takes "ab" and leaves "c". Copy uses the same scene but must
        // leave the text whole.
        const CommandRow cut{[this] { setText("abc", 0, 2); },
                             [this] {
                                 EXPECT_EQ(memo().text(), "c");
                                 EXPECT_EQ(clipboard.text(), "ab");
                             }};
        const CommandRow copy{[this] { setText("abc", 0, 2); },
                              [this] {
                                  EXPECT_EQ(memo().text(), "abc");
                                  EXPECT_EQ(clipboard.text(), "ab");
                              }};
        // The caret stands at 3, the end of "abc", so the pasted text follows it and replaces
        // nothing.
        const CommandRow paste{[this] {
                                   clipboard.setText("clip");
                                   setText("abc", 3, 3);
                               },
                               [this] { EXPECT_EQ(memo().text(), "abcclip"); }};
        // Delete leaves the same text as Cut, so the clipboard is what tells them apart: shown()
        // cleared it and it must still be empty.
        const CommandRow del{[this] { setText("abc", 0, 2); },
                             [this] {
                                 EXPECT_EQ(memo().text(), "c");
                                 EXPECT_FALSE(clipboard.hasText());
                             }};
        // Makes a row for a command that opens a dialog. `expect` scripts the dialog's answer as
        // part of the scene, and the check looks at the newest log entry, so a row may cause other
        // dialogs before it.
        const auto dialog = [this](std::function<void()> expect,
                                   ScriptedDialogs::Kind kind) -> CommandRow {
            return {std::move(expect), [this, kind] {
                        // back() on an empty log would be undefined behaviour, so the check stops
                        // here if no dialog was opened.
                        ASSERT_FALSE(dialogs.log().empty());
                        EXPECT_EQ(dialogs.log().back(), kind);
                    }};
        };
        // Makes a row for a command whose visible work is one message. The prompt leaves the
        // pending count when it is shown, so zero proves that the handler ran.
        const auto answered = [this](MessageKind kind, const QString& text, Buttons buttons,
                                     Answer answer) -> CommandRow {
            // The arguments are captured by copy because the row runs long after this factory call
            // has returned.
            return {[=, this] { prompts.expect(kind, text, buttons, answer); },
                    [this] { EXPECT_EQ(prompts.pending(), 0); }};
        };
        // Needs no scene: the check compares the kind of the last request that reached the help
        // viewer.
        const auto helpAsked = [this](FakeHelpViewer::Request request) -> CommandRow {
            return {{}, [this, request] {
                        ASSERT_FALSE(help.calls().empty());
                        EXPECT_EQ(help.calls().back().request, request);
                    }};
        };
        // A submenu's item runs no handler of its own.
        const auto opensSubmenu = CommandRow{};
        // A language command has to change two settings together, the dictionary and the language
        // of the labels; checking one would let the other lag behind.
        const auto spellLanguage = [this](TLanguages language) -> CommandRow {
            return {{}, [this, language] {
                        EXPECT_EQ(w->spellDlg1()->DictionaryType(), language);
                        EXPECT_EQ(w->spellDlg1()->LabelLanguage(), language);
                    }};
        };
        // An empty optional stands for no second language, which is what the "mnuSecondNone" row
        // expects.
        const auto secondLanguage = [this](std::optional<TLanguages> language) -> CommandRow {
            return {{},
                    [this, language] { EXPECT_EQ(w->spellDlg1()->SecondLanguage(), language); }};
        };
        const auto dialogStyle = [this](TDialogTypes style) -> CommandRow {
            return {{}, [this, style] { EXPECT_EQ(w->spellDlg1()->DialogStyle(), style); }};
        };
        // Makes a row for a dialog that stays open after the command returns, since the check
        // finds it still visible then. The captured `name` is a bare pointer, so pass a string
        // literal or something else that outlives the row.
        const auto shownDialog = [this](const char* name) -> CommandRow {
            return {[this] { setText("abc"); },
                    [this, name] {
                        auto* dialog = w->findChild<QWidget*>(QString::fromLatin1(name));
                        ASSERT_TRUE(dialog) << name;
                        EXPECT_TRUE(dialog->isVisible()) << name;
                    }};
        };
        // A named menu item without an entry here fails the menu test, so a new command needs a
        // row. Rows for checkable items give the state after one trigger, which also pins the
        // starting state: Word Wrap ends on and so begins off, while the header and footer item
        // ends off and so begins on.
        return {
            {"mnuNew",
             {[this] { setText("abc"); },
              [this] {
                  EXPECT_EQ(memo().text(), "");
                  EXPECT_EQ(w->windowTitle(), "Quelm97 - Untitled");
              }}},
            {"mnuOpen", dialog([this] { dialogs.expectOpenFile(std::nullopt); },
                               ScriptedDialogs::Kind::OpenFile)},
            {"OpenQuelmFile",
             {[this] {
                  // A fresh window already has QuelmFile loaded, and the command would then just
                  // show a message. New takes it away first, so the title has something to change
                  // back from.
                  item(*w, "mnuNew")->trigger();
                  setText("");
                  memo().setModified(false);
              },
              [this] { EXPECT_EQ(w->windowTitle(), "Quelm97 - QUELM97.TXT"); }}},
            {"mnuSave",
             {[this] { setText("saved"); },
              [this] {
                  EXPECT_EQ(quelmFileText(quelmFilePath()), "saved");
                  EXPECT_FALSE(memo().isModified());
              }}},
            {"mnuSaveAs", dialog([this] { dialogs.expectSaveFile(std::nullopt); },
                                 ScriptedDialogs::Kind::SaveFile)},
            // The saves of the rows before kept copies: none are left for this one.
            {"mnuRestoreBackup",
             {[this] {
                  // Removes the whole backup folder, since emptying QuelmFile in shown() does not
                  // touch it.
                  QDir(w->backupHistory()->folder()).removeRecursively();
                  prompts.expect(MessageKind::Information, "There is no backup of QUELM97.TXT yet.",
                                 Buttons::Ok, Answer::Ok);
              },
              [this] { EXPECT_EQ(prompts.pending(), 0); }}},
            {"mnuPrint", dialog(
                             [this] {
                                 // Text comes first because printing is a command that the live
                                 // rules allow only with text present.
                                 setText("abc");
                                 dialogs.expectPrint(false);
                             },
                             ScriptedDialogs::Kind::Print)},
            {"mnuPrintPreview", dialog(
                                    [this] {
                                        setText("abc");
                                        dialogs.expectPrintPreview();
                                    },
                                    ScriptedDialogs::Kind::PrintPreview)},
            {"mnuHeaderFooter",
             {{}, [this] { EXPECT_FALSE(item(*w, "mnuHeaderFooter")->isChecked()); }}},
            {"EjectPrinterPage1", elsewhere},
            {"mnuPrintQuick", answered(MessageKind::Confirmation, edit::PrintQuickQuestion,
                                       Buttons::OkCancel, Answer::Cancel)},
            {"mnuPrintSelected",
             answered(MessageKind::Information, edit::NoSelectionMessage, Buttons::Ok, Answer::Ok)},
            {"mnuPrintSetup", dialog([this] { dialogs.expectPrinterSetup(false); },
                                     ScriptedDialogs::Kind::PrinterSetup)},
            {"mnuExitSave",
             {[this] { setText("kept"); },
              [this] {
                  // Checks both halves of the command: the text is on disk and the window is
                  // hidden. The object itself still exists, owned by the test, so it can be asked.
                  EXPECT_EQ(quelmFileText(quelmFilePath()), "kept");
                  EXPECT_FALSE(w->isVisible());
              }}},
            {"mnuExit", {{}, [this] { EXPECT_FALSE(w->isVisible()); }}},
            {"mnuUndo", undo},
            {"mnuClearClipboard", clearClipboard},
            {"mnuSelectAll",
             {[this] { setText("abc"); },
              [this] {
                  EXPECT_EQ(memo().selection(), (platform::Selection{0, 3}));
              }}},
            {"mnuCut", cut},
            {"mnuCopy", copy},
            {"mnuPaste", paste},
            {"mnuDelete", del},
            {"mnuInsertDate",
             {[this] { system.setNow(QDateTime(QDate(1997, 7, 7), QTime(15, 5))); },
              [this] { EXPECT_EQ(memo().text(), "7/07/97 "); }}},
            {"mnuInsertTime",
             {[this] { system.setNow(QDateTime(QDate(1997, 7, 7), QTime(15, 5))); },
              [this] { EXPECT_EQ(memo().text(), "3:05 PM "); }}},
            {"mnuFind", shownDialog("FindDialog1")},
            {"mnuReplace", shownDialog("ReplaceDialog1")},
            {"mnuSpellCheck", elsewhere},
            {"mnuWordCount",
             {[this] { setText("one two two"); },
              [this] {
                  // The form is reached through the spelling object and may be null, so it is
                  // tested before its visibility is read.
                  const TWordForm* form = w->spellDlg1()->wordForm();
                  ASSERT_TRUE(form);
                  EXPECT_TRUE(form->isVisible());
              }}},
            {"mnuDialer", elsewhere},
            {"mnuExplorer", {{}, [this] { EXPECT_EQ(shell.launches().size(), 1u); }}},
            {"mnuFont",
             dialog([this] { dialogs.expectFont(std::nullopt); }, ScriptedDialogs::Kind::Font)},
            {"mnuBackcolor",
             dialog([this] { dialogs.expectColor(std::nullopt); }, ScriptedDialogs::Kind::Color)},
            {"mnuColorHints",
             {[this] {
                  prompts.expect(MessageKind::Information, ColorHintsMessage, Buttons::Ok,
                                 Answer::Ok);
              },
              [this] { EXPECT_EQ(prompts.pending(), 0); }}},
            {"mnuAutoloadNotes",
             {{}, [this] { EXPECT_FALSE(item(*w, "mnuAutoloadNotes")->isChecked()); }}},
            {"mnuLaunchMinimized",
             {{}, [this] { EXPECT_TRUE(item(*w, "mnuLaunchMinimized")->isChecked()); }}},
            {"mnuRecoverUnsaved",
             {{}, [this] { EXPECT_FALSE(item(*w, "mnuRecoverUnsaved")->isChecked()); }}},
            // No dictionary beside this window's program: the item says so and stays off.
            {"mnuSpellAsYouType",
             {[this] {
                  // The path in the message is built from this run's program folder, so it has to
                  // be put together here and cannot be a fixed string.
                  prompts.expect(MessageKind::Error,
                                 "Error opening dictionary " + programFolder.path() +
                                     "/ENGLISH.DCT",
                                 Buttons::Ok, Answer::Ok);
              },
              [this] { EXPECT_FALSE(item(*w, "mnuSpellAsYouType")->isChecked()); }}},
            {"mnuSpellLanguage", opensSubmenu},
            {"mnuSpellEnglish", spellLanguage(TLanguages::lgEnglish)},
            {"mnuSpellBritish", spellLanguage(TLanguages::lgBritish)},
            {"mnuSpellSpanish", spellLanguage(TLanguages::lgSpanish)},
            {"mnuSpellItalian", spellLanguage(TLanguages::lgItalian)},
            {"mnuSpellDutch", spellLanguage(TLanguages::lgDutch)},
            {"mnuSpellSecond", opensSubmenu},
            {"mnuSecondEnglish", secondLanguage(TLanguages::lgEnglish)},
            {"mnuSecondBritish", secondLanguage(TLanguages::lgBritish)},
            {"mnuSecondSpanish", secondLanguage(TLanguages::lgSpanish)},
            {"mnuSecondItalian", secondLanguage(TLanguages::lgItalian)},
            {"mnuSecondDutch", secondLanguage(TLanguages::lgDutch)},
            {"mnuSecondNone", secondLanguage(std::nullopt)},
            {"mnuSkipAddresses", {{}, [this] { EXPECT_FALSE(w->spellDlg1()->SkipAddresses()); }}},
            {"mnuSpellDialog", opensSubmenu},
            {"mnuDialogWordPerfect", dialogStyle(TDialogTypes::dtWordPerfect)},
            {"mnuDialogMSWord", dialogStyle(TDialogTypes::dtMSWord)},
            {"mnuDialogWordPro96", dialogStyle(TDialogTypes::dtWordPro96)},
            {"mnuOpenAllFiles",
             {[this] { dialogs.expectOpenFile(std::nullopt); },
              [this] {
                  // The command opens nothing itself, so the check triggers Open and reads the
                  // filter index that was asked for. That later dialog is the one scripted in the
                  // row's scene.
                  item(*w, "mnuOpen")->trigger();
                  ASSERT_FALSE(dialogs.openRequests().empty());
                  EXPECT_EQ(dialogs.openRequests().back().filterIndex, 2);
              }}},
            {"mnuWordWrap", {{}, [this] { EXPECT_TRUE(memo().wordWrap()); }}},
            {"mnuToolbar", {{}, [this] { EXPECT_TRUE(w->layout().pnlSpeedBar->isHidden()); }}},
            {"mnuStatusbar", {{}, [this] { EXPECT_TRUE(w->layout().pnlStatusBar->isHidden()); }}},
            {"mnuContents", helpAsked(FakeHelpViewer::Request::Contents)},
            {"SearchforHelpOn1", helpAsked(FakeHelpViewer::Request::Search)},
            {"HowtouseHelp1", helpAsked(FakeHelpViewer::Request::HowToUse)},
            {"mnuAbout", elsewhere},
            // Prints without the dialog, on the printer of the last print.
            {"SpeedButtonPrint", elsewhere},
            {"popUndo", undo},
            {"ClearClipboard1", clearClipboard},
            {"popCut", cut},
            {"popCopy", copy},
            {"popPaste", paste},
            {"popDelete", del},
            {"Help1", helpAsked(FakeHelpViewer::Request::Contents)},
        };
    }
    // Runs `name` in a fresh window by `fire`, which finds the control by the name.
    void runRow(const std::string& name, const CommandRow& row,
                const std::function<void(const QString&)>& fire) {
        // Adds the command name to the failures below, which otherwise all point to the same
        // shared lines.
        SCOPED_TRACE(name);
        // A new window per row keeps one command's text, settings or closing from reaching the
        // next row.
        w = shown();
        if (row.arrange)
            row.arrange();
        fire(QString::fromStdString(name));
        // The caller must have tested `check` already. verify() follows the check because a check
        // may itself open a scripted dialog.
        row.check();
        prompts.verify();
        dialogs.verify();
    }
};

TEST_F(CommandTableTest, EveryMenuItemReachesItsHandler) {
    auto table = rows();
    std::vector<const ItemDef*> items;
    // Flattens the menu tree by calling itself on each submenu, parents before children. It is a
    // std::function and not a plain lambda so that it can name itself. The pointers it keeps point
    // into the table, which must outlive the loop over `items`.
    const std::function<void(std::span<const ItemDef>)> collect = [&](auto defs) {
        for (const ItemDef& def : defs) {
            items.push_back(&def);
            collect(def.submenu);
        }
    };
    for (const MenuDef& menu : mainMenuTable())
        collect(menu.items);
    for (const ItemDef& def : popupMenuTable())
        items.push_back(&def);
    for (const ItemDef* def : items) {
        // An entry without a name cannot be looked up or fired, so it has no row.
        if (!def->name)
            continue;
        const auto row = table.find(def->name);
        if (row == table.end()) {
            // Reports the gap and goes on, so one run lists every missing row.
            ADD_FAILURE() << "No row for " << def->name;
            continue;
        }
        if (!row->second.check)
            continue;
        runRow(row->first, row->second, [this](const QString& n) {
            QAction* a = w->commands().item(n);
            // Menu items take their state when their menu opens; the rows set up an open one.
            a->setEnabled(true);
            a->trigger();
        });
    }
}

TEST_F(CommandTableTest, EveryToolbarButtonRunsItsMenuItemsHandler) {
    // Pairs a button with the row whose work it must do, so "SpeedButtonCut" is judged by the
    // scene and check of "mnuCut". Print is paired with its own name because its handler differs
    // from that of the Print menu item.
    const std::pair<const char*, const char*> sameAs[] = {
        {"SpeedButtonNew", "mnuNew"},          {"SpeedButtonOpen", "mnuOpen"},
        {"SpeedButtonSave", "mnuSave"},        {"SpeedButtonFind", "mnuFind"},
        {"SpeedButtonUndo", "mnuUndo"},        {"SpeedButtonCut", "mnuCut"},
        {"SpeedButtonCopy", "mnuCopy"},        {"SpeedButtonPaste", "mnuPaste"},
        {"SpeedButtonDate", "mnuInsertDate"},  {"SpeedButtonTime", "mnuInsertTime"},
        {"SpeedButtonFont", "mnuFont"},        {"SpeedButtonColor", "mnuBackcolor"},
        {"SpeedButtonSpell", "mnuSpellCheck"}, {"SpeedButtonPrint", "SpeedButtonPrint"},
        {"SpeedButtonHelp", "mnuContents"},
    };
    auto table = rows();
    // A button added to the toolbar table fails here until it gets a pair. The sizes are compared,
    // not the names.
    ASSERT_EQ(std::size(sameAs), toolbarTable().size());
    for (const auto& [buttonName, itemName] : sameAs) {
        // at() throws for a name without a row, so a misspelt pair cannot pass unnoticed.
        const CommandRow& row = table.at(itemName);
        if (!row.check)
            continue;
        runRow(buttonName, row, [this](const QString& n) {
            QToolButton* b = w->commands().button(n);
            // On its way to the button the pointer crosses the text, which refreshes the toolbar.
            emit w->MainMemo()->mouseMoved();
            // click() on a disabled button does nothing, so this failure names the cause. It
            // leaves just the lambda, and runRow() still runs the check.
            ASSERT_TRUE(b->isEnabled());
            b->click();
        });
    }
}

// The live rule of each command the menus enable at their opening.
enum class Rule { None, Text, Selection, Undo, Clipboard };

// A shortcut command missing here counts as Rule::None and is expected to run in any state.
// "mnuPrintSelected" needs text and not a selection: without one it still runs and shows its
// message.
const std::map<std::string, Rule> liveRules = {
    {"mnuPrint", Rule::Text},      {"mnuPrintQuick", Rule::Text},  {"mnuPrintSelected", Rule::Text},
    {"mnuUndo", Rule::Undo},       {"mnuCut", Rule::Selection},    {"mnuCopy", Rule::Selection},
    {"mnuPaste", Rule::Clipboard}, {"mnuDelete", Rule::Selection}, {"mnuFind", Rule::Text},
    {"mnuReplace", Rule::Text},    {"mnuSpellCheck", Rule::Text},
};

class ShortcutTest : public WiredWindowTest {
protected:
    // Makes `rule` hold or fail in the text and on the clipboard.
    void arrange(Rule rule, bool holds) {
        switch (rule) {
        case Rule::None:
            break;
        case Rule::Text:
            memo().setText(holds ? "abc" : "");
            break;
        case Rule::Selection:
            memo().setText("abc");
            // Holding selects 0 to 2; failing sets 0 to 0, a caret in the same text, so the
            // selection is the one difference.
            memo().setSelection(0, holds ? 2 : 0);
            break;
        case Rule::Undo:
            // A fresh window has nothing to undo, so the failing case needs no work. Typing is
            // used here because it goes through the undo history.
            if (holds)
                QTest::keyClicks(w->MainMemo(), "x");
            break;
        case Rule::Clipboard:
            if (holds)
                clipboard.setText("clip");
            else
                clipboard.clear();
            break;
        }
        // Open and other commands that leave the text ask about unsaved changes, and that question
        // is not scripted here. Clearing the flag keeps it away.
        memo().setModified(false);
    }
    // The dialogs and boxes a key's handler shows over an empty text.
    void expectWhatTheHandlerShows(const QString& item) {
        if (item == "mnuOpen")
            dialogs.expectOpenFile(std::nullopt);
        if (item == "mnuSaveAs")
            dialogs.expectSaveFile(std::nullopt);
        // The window has just started with QuelmFile loaded, so the key leads to this message and
        // not to a load.
        if (item == "OpenQuelmFile")
            prompts.expect(MessageKind::Information, "QuelmFile is already loaded.", Buttons::Ok,
                           Answer::Ok);
        if (item == "mnuPrint")
            dialogs.expectPrint(false);
        if (item == "EjectPrinterPage1")
            prompts.expect(MessageKind::Error,
                           "No printer is installed. To print to a PDF file, choose Print to File "
                           "(PDF) in the Print dialog first.",
                           Buttons::Ok, Answer::Ok);
        if (item == "mnuPrintQuick")
            prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion, Buttons::OkCancel,
                           Answer::Cancel);
        // The scene for the text rule has "abc" and no selection, which brings this message.
        if (item == "mnuPrintSelected")
            prompts.expect(MessageKind::Information, edit::NoSelectionMessage, Buttons::Ok,
                           Answer::Ok);
        if (item == "mnuSpellCheck")
            prompts.expect(MessageKind::Error,
                           "Error opening dictionary " + programFolder.path() + "/ENGLISH.DCT",
                           Buttons::Ok, Answer::Ok);
    }
};

// The menus' item states are stale between openings: a key follows the live rule instead.
TEST_F(ShortcutTest, EveryShortcutRunsItsCommandExactlyWhenItsRuleHolds) {
    for (const MenuDef& menu : mainMenuTable()) {
        for (const ItemDef& def : menu.items) {
            // The shortcut is read as a C string, so an entry without a key must hold an empty
            // string and not a null pointer. Entries inside submenus are not visited by this loop.
            if (!def.name || !*def.shortcut)
                continue;
            const auto ruled = liveRules.find(def.name);
            const Rule rule = ruled == liveRules.end() ? Rule::None : ruled->second;
            // A ruled command gets two runs, one with the rule met and one without. Rule::None has
            // no failing state, so its second run is skipped.
            for (const bool holds : {true, false}) {
                if (rule == Rule::None && !holds)
                    continue;
                SCOPED_TRACE(std::string(def.name) + (holds ? " rule holds" : " rule fails"));
                w = shown();
                arrange(rule, holds);
                const QString name = QString::fromUtf8(def.name);
                QAction* action = item(*w, def.name);
                // The opposite of the rule, as an opening before the change left it.
                if (rule != Rule::None)
                    action->setEnabled(!holds);
                // With the rule failing nothing is scripted, because the key must not reach the
                // handler.
                if (holds)
                    expectWhatTheHandlerShows(name);
                const QString before = memo().text();
                // The spy starts after the scene is set, so it counts just the runs caused by the
                // key. A disabled QAction ignores its shortcut and an enabled one obeys, so going
                // by the stale state would give 0 where 1 is expected, and 1 where 0 is.
                QSignalSpy triggered(action, &QAction::triggered);
                const QKeySequence keys(QString::fromUtf8(def.shortcut));
                // A key sequence can hold several combinations; the first is the one pressed.
                press(keys[0]);
                EXPECT_EQ(triggered.count(), holds ? 1 : 0);
                if (!holds) {
                    // The trigger count alone would miss a key that the text control handled by
                    // itself, such as a paste or an undo, so the text must be unchanged as well.
                    EXPECT_EQ(memo().text(), before);
                }
                prompts.verify();
                dialogs.verify();
            }
        }
    }
}

// Ctrl+A is Save As, so the menu is the only way to select all before a copy.
TEST_F(ShortcutTest, SelectAllFromTheMenuThenCtrlCCopies) {
    memo().setText("all of it");
    // Opening the menu is what refreshes its items. trigger() does nothing on a disabled action,
    // so the signal is sent first, as a real opening would.
    emit w->commands().menu(QStringLiteral("mnuEdit"))->aboutToShow();
    item(*w, "mnuSelectAll")->trigger();
    // The new selection came from a menu and not from the keyboard or mouse, and the Copy key must
    // still see it.
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(clipboard.text(), "all of it");
}

} // namespace
