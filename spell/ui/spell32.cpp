/*
 * Runs the interactive spell check over edit controls and keeps the settings that shape it.
 * CheckEdit saves the control's state and hands a buffer to CheckBuffer, which opens the shared
 * dictionary and goes word by word: known words are passed, remembered answers applied, and the
 * rest asked about in the dialog. Waiting for an answer runs events inside the call, so the text,
 * the settings or the check itself can change meanwhile; checking_, abandoned_ and the control's
 * revision are how the later steps notice. Settings are stored here and passed on to the dialog,
 * which is made on first use.
 */
#include "spell/ui/spell32.h"

#include "platform/core/editcontrol.h"
#include "platform/core/eventpump.h"
#include "platform/core/prompts.h"
#include "platform/core/system.h"
#include "platform/lineeditcontrol.h"
#include "spell/engine/bufferedit.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/dictionarysource.h"
#include "spell/ui/absspell.h"
#include "spell/ui/dictionarypath.h"
#include "spell/ui/mspell.h"
#include "spell/ui/shareddictionary.h"
#include "spell/ui/spelltexts.h"
#include "spell/ui/w96spell.h"
#include "spell/ui/wordform.h"
#include "spell/ui/wordtracking.h"
#include "spell/ui/wpspell.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWidget>
#include <memory>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace spell::ui {

namespace {

// How long the check may pass over known words before it lets events through.
constexpr qint64 PassSliceMs = 10;
// The longest sleep of a waiting question between two looks at the answer; any event ends the
// sleep sooner.
constexpr int WaitSliceMs = 500;

// The edit-control interface of `control`: the text controls' own, a wrapper for a line edit,
// null for anything else.
class EditControlOf {
public:
    // A control's own interface is tried first; only a plain line edit gets a wrapper. This object
    // owns the wrapper, so the pointer from get() must not be used after it is gone.
    explicit EditControlOf(QObject* control) {
        if (auto* edit = dynamic_cast<platform::EditControl*>(control)) {
            control_ = edit;
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            wrapper_ = std::make_unique<platform::LineEditControl>(*line);
            control_ = wrapper_.get();
        }
    }
    platform::EditControl* get() const { return control_; }

private:
    std::unique_ptr<platform::LineEditControl> wrapper_;
    platform::EditControl* control_ = nullptr;
};

// The file of a language's dictionary: ENGLISH.DCT for lgEnglish.
QString dictionaryNameOf(TLanguages language) {
    return spelltexts::LanguageName(language).toUpper() + QStringLiteral(".DCT");
}

std::unique_ptr<TAbsSpellDialog> makeSpellDialog(TDialogTypes style, QWidget* owner,
                                                 platform::EventPump& events) {
    switch (style) {
    case TDialogTypes::dtMSWord:
        return std::make_unique<TMSSpellDlg>(owner, events);
    case TDialogTypes::dtWordPro96:
        return std::make_unique<TW96SpellDlg>(owner, events);
    // Leaves the switch for the return below it, which also catches a value outside the list, so
    // the result is never null.
    case TDialogTypes::dtWordPerfect:
        break;
    }
    return std::make_unique<TWPSpellDlg>(owner, events);
}

} // namespace

// The word a question was asked about, where it was, and the text it was asked in.
struct TSpellDlg::Question {
    std::string word;
    // Zero-based offsets into the text: the buffer counts from 1, so one is taken off when they
    // are filled in.
    int start = 0;
    int end = 0;
    // Compared with the control's revision after the answer; a difference means the text was
    // edited while the question waited.
    quint64 revision = 0;
    // The whole text in the OEM character set, kept so that a later edit can be found by
    // comparison.
    std::string text;
};

TSpellDlg::TSpellDlg(QWidget* owner, platform::Prompts& prompts, platform::EventPump& events,
                     platform::System& system)
    : QObject(owner), owner_(owner), prompts_(prompts), events_(events), system_(system) {
    SetSuggestions(10);
}

TSpellDlg::~TSpellDlg() {
    // The dialog goes before the dictionary, since it may have been given a pointer to it.
    delete dialog_;
    SharedDictionary& shared = SharedDictionary::instance();
    shared.setKept(false);
    // An exception must not leave a destructor, so a failed close ends in dropping the dictionary.
    try {
        shared.close();
    } catch (const std::exception&) {
        shared.discard();
    }
}

// Made when first needed: building it loads its icons and fonts, which a start does not need.
TAbsSpellDialog* TSpellDlg::dialog() {
    if (!dialog_)
        makeDialog();
    return dialog_;
}

TWordForm* TSpellDlg::wordForm() const {
    return wordForm_;
}

TDictionary* TSpellDlg::dictionary() const {
    return SharedDictionary::instance().get();
}

// Replaces any earlier dialog and gives the new one all stored settings. A setting that is passed
// to the dialog elsewhere must be repeated here, or it is lost when the style changes.
void TSpellDlg::makeDialog() {
    delete dialog_;
    dialog_ = makeSpellDialog(DialogStyle_, owner_, events_).release();
    if (!ShowGlyphs_)
        dialog_->RemoveGlyphs();
    dialog_->ShowAccents(AccentIcons_);
    // A style chosen after the other settings still speaks the language set.
    dialog_->SuggestionCount = static_cast<unsigned char>(Suggestions_);
    dialog_->HelpContext = HelpContext_;
    dialog_->SetLanguage(LabelLanguage_);
}

// Stores the value and updates a dialog that exists; otherwise makeDialog passes it on later. The
// other settings the dialog shares work the same way.
void TSpellDlg::SetAccentIcons(TAccentSet value) {
    AccentIcons_ = value;
    if (dialog_)
        dialog_->ShowAccents(value);
}

void TSpellDlg::SetDialogStyle(TDialogTypes value) {
    // A running check would go on with a dialog that is gone.
    cancelCheck();
    DialogStyle_ = value;
    // Without a dialog there is nothing to rebuild: the first use makes it in the new style.
    if (dialog_)
        makeDialog();
}

// The value is stored before the signal, so a listener that reads it back sees the new one, and
// setting the same value again emits nothing. The setters below that emit dictionaryChanged keep
// to this too.
void TSpellDlg::SetDictionaryName(const QString& value) {
    const bool changed = value != DictionaryName_;
    DictionaryName_ = value;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetDictionaryPath(const QString& value) {
    const bool changed = value != DictionaryPath_;
    DictionaryPath_ = value;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetDictionaryType(TLanguages value) {
    const bool changed = value != DictionaryType_;
    DictionaryType_ = value;
    // Spanish adds its accent to the set already chosen instead of replacing it.
    if (value == TLanguages::lgSpanish)
        AccentIcons_ = AccentIcons_ | TAccents::acSpanish;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetSecondLanguage(std::optional<TLanguages> value) {
    const bool changed = value != SecondLanguage_;
    SecondLanguage_ = value;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetSkipAddresses(bool value) {
    const bool changed = value != SkipAddresses_;
    SkipAddresses_ = value;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetUserDictionary(const QString& value) {
    const bool changed = value != UserDictionary_;
    UserDictionary_ = value;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetUserDictionaryFolder(const QString& value) {
    const bool changed = value != UserDictionaryFolder_;
    UserDictionaryFolder_ = value;
    if (changed)
        emit dictionaryChanged();
}

void TSpellDlg::SetLabelLanguage(TLanguages value) {
    LabelLanguage_ = value;
    if (dialog_)
        dialog_->SetLanguage(value);
}

void TSpellDlg::SetSuggestions(int value) {
    if (value == 0) {
        prompts_.message(MessageKind::Information, QStringLiteral("Invlid number of suggestions."),
                         Buttons::Ok);
        value = 1;
    }
    Suggestions_ = value;
    if (dialog_)
        dialog_->SuggestionCount = static_cast<unsigned char>(value);
}

void TSpellDlg::SetHelpContext(int value) {
    HelpContext_ = value;
    if (dialog_)
        dialog_->HelpContext = value;
}

// Fills in a missing name and path, then reuses the shared dictionary if it is already open on the
// same files, or opens it. Returns false when a file is missing or the open fails, with
// missingDictionary_ naming the file for the message; an exception from the engine is passed on
// after the dictionary is dropped.
bool TSpellDlg::LoadDictionary() {
    if (DictionaryName_.isEmpty())
        DictionaryName_ = dictionaryNameOf(DictionaryType_);
    // Written back to the setting, so later calls and the error message use the resolved folder.
    DictionaryPath_ =
        resolveDictionaryPath(DictionaryPath_, system_.executablePath(), DictionaryName_);
    const QString dictionaryFile = DictionaryPath_ + DictionaryName_;
    missingDictionary_ = dictionaryFile;
    // The same language twice is the one dictionary.
    const QString secondFile =
        SecondLanguage_ && dictionaryNameOf(*SecondLanguage_) != DictionaryName_
            ? DictionaryPath_ + dictionaryNameOf(*SecondLanguage_)
            : QString();
    // Names everything that decides which files are open, so changing any one of them makes
    // isOpenFor fail and forces a new open. The line breaks keep neighbouring names from running
    // together.
    const QString key =
        dictionaryFile + u'\n' + secondFile + u'\n' + UserDictionaryFolder_ + UserDictionary_;
    SharedDictionary& shared = SharedDictionary::instance();
    if (shared.isOpenFor(key))
        return true;
    // Opened by the first lookup that needs it; a missing one is told now, as the main one is.
    if (!secondFile.isEmpty() && !QFileInfo(secondFile).isFile()) {
        // The main file has precedence: if both are missing, the message names the main one.
        if (QFileInfo(dictionaryFile).isFile())
            missingDictionary_ = secondFile;
        return false;
    }
    TDictionary& dictionary = shared.make(prompts_);
    bool opened = false;
    try {
        // Without a folder of its own the user dictionary's name is passed as it stands and Open
        // reports success. With one, the main file is checked here first, because that form of
        // Open is taken to have succeeded if it returns at all.
        if (UserDictionaryFolder_.isEmpty()) {
            opened = dictionary.Open(dictionaryFile, UserDictionary_);
        } else if (QFileInfo(dictionaryFile).isFile()) {
            // The folder is joined without a separator, so it must end with one. Any folder within
            // UserDictionary_ is dropped: "words/my.dic" becomes "my.dic".
            dictionary.Open(fileDictionarySource(dictionaryFile),
                            UserDictionaryFolder_ + QFileInfo(UserDictionary_).fileName());
            opened = true;
        }
    } catch (...) {
        shared.discard();
        throw;
    }
    if (opened) {
        // Passed even when empty, so that a second dictionary from earlier settings does not stay
        // in use.
        dictionary.SetSecondDictionary(secondFile);
        // Recorded only after a successful open; otherwise a later call would take the failed one
        // for open.
        shared.opened(key);
    } else {
        shared.discard();
    }
    return opened;
}

// The keep mark is set only after a successful load, so a failure leaves it as it was.
bool TSpellDlg::holdDictionary() {
    if (!LoadDictionary())
        return false;
    SharedDictionary::instance().setKept(true);
    return true;
}

void TSpellDlg::releaseDictionary() {
    SharedDictionary& shared = SharedDictionary::instance();
    shared.setKept(false);
    // A running check still uses the dictionary; with the keep mark cleared, the end of that check
    // closes it.
    if (!checking_)
        shared.close();
}

// Null while the dictionary is open merely for a check: only one that is kept may be used from
// outside.
TDictionary* TSpellDlg::heldDictionary() const {
    TDictionary* dict = dictionary();
    return SharedDictionary::instance().kept() && dict && dict->IsOpen() ? dict : nullptr;
}

void TSpellDlg::skipAll(const std::string& word) {
    remembered_.skipAll(word);
    // Skipped words count as known from now on, so whoever marks unknown words has to look again.
    emit knownWordsChanged();
}

bool TSpellDlg::OpenDictionary() {
    if (LoadDictionary())
        return true;
    prompts_.message(MessageKind::Error, dictionaryOpenError(), Buttons::Ok);
    // Also hides the dialog and releases the dictionary, so a caller only has to return.
    FinishCheck();
    return false;
}

QString TSpellDlg::dictionaryOpenError() const {
    return QStringLiteral("Error opening dictionary ") +
           (missingDictionary_.isEmpty() ? DictionaryPath_ + DictionaryName_ : missingDictionary_);
}

// Ends the use of the dialog and the dictionary. The dialog lets go of the dictionary first,
// because close() below frees the object. When it is kept, the added words are written and it
// stays open.
void TSpellDlg::FinishCheck() {
    if (dialog_) {
        dialog_->hide();
        dialog_->setDictionary(nullptr);
    }
    SharedDictionary& shared = SharedDictionary::instance();
    if (shared.kept())
        shared.endUse();
    else
        shared.close();
}

// Moves the dialog to the half of the screen away from the word at height y. On a screen 1080 high
// with a dialog 330 high, a word at 700 sends it to the top, at 10, and a word at 300 puts its top
// at 1080 - 330 - 10 = 740. Zero means no known position and leaves it where it is.
void TSpellDlg::ShiftDialog(int y) {
    if (y == 0)
        return;
    const int screenHeight = system_.screenSize().height();
    TAbsSpellDialog* shifted = dialog();
    const int top =
        y > screenHeight / 2 ? 10 : screenHeight - shifted->frameGeometry().height() - 10;
    shifted->move(shifted->x(), top);
}

void TSpellDlg::showDialog() {
    const int screenWidth = system_.screenSize().width();
    dialog_->move(screenWidth / 2 - dialog_->frameGeometry().width() / 2, dialog_->y());
    // A height of 10 counts as the upper half, so the dialog first appears at the bottom;
    // showQuestion then shifts it for the actual word.
    if (AutoShift_)
        ShiftDialog(10);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

// Only marks the check and hides the dialog. The check is still further up the call stack and
// stops at its next look at abandoned_, so it has not ended when this returns.
void TSpellDlg::cancelCheck() {
    if (!checking_)
        return;
    abandoned_ = true;
    if (dialog_)
        dialog_->hide();
}

TSpellResult TSpellDlg::CheckEdit(QObject* control) {
    // Must live until the check returns, as it may own the wrapper the check works on.
    const EditControlOf edit(control);
    if (!edit.get()) {
        prompts_.message(MessageKind::Error, QStringLiteral("Error : Unknown control."),
                         Buttons::Ok);
        return TSpellResult::srCancelled;
    }
    return CheckEdit(*edit.get());
}

TSpellResult TSpellDlg::CheckEdit(platform::EditControl& control) {
    // The check lets events through, so a menu or key can call this again before the first call
    // has returned. A second check is never started inside it.
    if (checking_) {
        // Spell Check again while a question waits: the question comes back to the front.
        if (dialog_ && dialog_->isVisible()) {
            dialog_->raise();
            dialog_->activateWindow();
        }
        return TSpellResult::srCancelled;
    }
    checking_ = true;
    abandoned_ = false;
    const platform::Selection before = control.selection();
    const bool hideSelection = control.hideSelection();
    // The dialog has the focus during a question, and the word asked about must still show as
    // selected in the control.
    control.setHideSelection(false);
    // Whatever way the check ends, an exception included, the control gets its state back.
    const auto restore = qScopeGuard([&] {
        // An abandoned check leaves the selection alone; the other state is put back in either
        // case.
        if (!abandoned_)
            control.setSelection(before.start, before.end);
        control.setHideSelection(hideSelection);
        // Cleared before the signal, so that a listener can start the next check at once.
        checking_ = false;
        emit checkEnded();
    });
    try {
        TCEBuffer buffer(control);
        return CheckBuffer(buffer, control);
    } catch (...) {
        // The dialog and the dictionary are released here; the guard above restores the control
        // afterwards, as the exception goes on.
        FinishCheck();
        throw;
    }
}

void TSpellDlg::showPassing(const std::string& word) {
    // The dialog first appears with the first question, so a text without unknown words passes
    // with nothing shown.
    if (!dialog_->isVisible())
        return;
    dialog_->SetStatus(spelltexts::WordFoundLabel(LabelLanguage_));
    dialog_->ShowWord(OemToDisplay(word));
}

// One check's place in its text, and what it has done so far.
struct TSpellDlg::CheckRun {
    // These refer to objects of the running CheckBuffer call, so a CheckRun must not outlive it.
    TCEBuffer& buffer;
    platform::EditControl& control;
    TDictionary& dict;
    // When events were last let through.
    qint64 lastPump = 0;
    // Set by a Change or Change All answer; it separates srComplete from srNoErrors at the end.
    bool replacementAnswered = false;
    // Words starting before this position lie in a remembered replacement just made: they are
    // checked, but not replaced again, or a replacement holding its own word would never end.
    int rememberedFrom = 0;
};

// What the check does after a word.
enum class TSpellDlg::CheckStep { NextWord, Done, Cancelled };

// Runs the loop over the words and turns its last step into the result. A cancelled or abandoned
// check gives srCancelled. One in which the user only skipped or added words gives srNoErrors, as
// no replacement was answered.
TSpellResult TSpellDlg::CheckBuffer(TCEBuffer& buffer, platform::EditControl& control) {
    buffer.SetModified(false);
    if (!OpenDictionary())
        return TSpellResult::srCancelled;
    CheckRun run{buffer, control, *dictionary(), system_.tickCount()};
    // Makes the dialog if there is none; the steps from here on use dialog_ without testing it.
    dialog()->setDictionary(&run.dict);
    dialog_->Action = TSpellAction::saNone;
    dialog_->ClearSuggestions();

    CheckStep step = CheckStep::NextWord;
    while (step == CheckStep::NextWord)
        step = checkNextWord(run);

    return endCheck(step == CheckStep::Cancelled ? TSpellResult::srCancelled
                    : run.replacementAnswered    ? TSpellResult::srComplete
                                                 : TSpellResult::srNoErrors);
}

TSpellDlg::CheckStep TSpellDlg::checkNextWord(CheckRun& run) {
    // The text changed since the last word. The buffer is read anew and set back to the start of
    // the word it stands in, so that a word is not checked from its middle.
    if (run.buffer.GetModified()) {
        run.buffer.Reload();
        run.buffer.BackToWordStart();
        run.buffer.SetModified(false);
    }
    const std::string word = run.buffer.NextWord();
    // The order decides: a known word is never replaced from memory, and a question comes only
    // when no remembered answer fits.
    if (isPassedOver(run, word))
        return passKnownWord(run, word);
    if (applyRememberedAnswer(run, word))
        return CheckStep::NextWord;
    return askAbout(run, word);
}

// The tests run from cheap to costly, with the dictionary last. The empty word that ends the text
// is shorter than 2 and so lands here too; passKnownWord tells it apart. Single letters are never
// asked about.
bool TSpellDlg::isPassedOver(CheckRun& run, const std::string& word) const {
    return word.size() < 2 || run.buffer.isNumber() ||
           (SkipAddresses_ && run.buffer.inSkippedWord()) || run.dict.Lookup(word);
}

TSpellDlg::CheckStep TSpellDlg::passKnownWord(CheckRun& run, const std::string& word) {
    // The empty word ends the text; events are let through then too, and every slice.
    if (word.empty() || system_.tickCount() - run.lastPump >= PassSliceMs) {
        showPassing(word);
        events_.processPending();
        run.lastPump = system_.tickCount();
        // The events just let through may have closed the dialog or abandoned the check. At the
        // end of the text this comes before Done, so a late cancel still counts.
        if (dialog_->Action == TSpellAction::saClose || abandoned_)
            return CheckStep::Cancelled;
    }
    return word.empty() ? CheckStep::Done : CheckStep::NextWord;
}

// Returns true when the word needs no question: it was replaced, or it is on the skip list. A
// remembered replacement is tried before the skip list.
bool TSpellDlg::applyRememberedAnswer(CheckRun& run, const std::string& word) {
    const int start = run.buffer.wordStart() - 1;
    if (const QString* replacement = remembered_.replacementFor(word);
        replacement && start >= run.rememberedFrom) {
        run.buffer.SelectWord();
        if (AutoShift_)
            ShiftDialog(run.buffer.GetWordScreenY());
        run.buffer.ReplaceWord(*replacement);
        // Replacing "colr" at offset 5 by "big colr", 8 characters long, sets this to 13. The
        // "colr" inside it starts at 9, below 13, and is therefore not replaced again.
        run.rememberedFrom = start + int(replacement->size());
        return true;
    }
    return remembered_.isSkipped(word);
}

TSpellDlg::CheckStep TSpellDlg::askAbout(CheckRun& run, const std::string& word) {
    const int start = run.buffer.wordStart() - 1;
    run.buffer.SelectWord();
    // The snapshot is taken after the word is selected and before any event can run, so revision
    // and text belong together.
    const Question asked{word, start, run.buffer.wordEnd() - 1, run.control.revision(),
                         displayToOemText(run.control.text())};
    const QString shown = OemToDisplay(word);
    showQuestion(run.buffer, shown);
    const TSpellAction answer = waitForAnswer();
    // Waiting let events through, so the time slice starts afresh.
    run.lastPump = system_.tickCount();
    // Tested before the answer is used: after an abandoned check neither the text nor the dialog
    // is touched again.
    if (abandoned_)
        return CheckStep::Cancelled;
    if (answer == TSpellAction::saClose) {
        dialog_->hide();
        return CheckStep::Cancelled;
    }
    applyAnswer(run, asked, shown, answer);
    dialog_->ClearSuggestions();
    return CheckStep::NextWord;
}

// Fills the dialog for one word and leaves it ready for waitForAnswer. It lets events through on
// the way, so the check may have been abandoned by the time it returns.
void TSpellDlg::showQuestion(TCEBuffer& buffer, const QString& shown) {
    // The texts first: they may resize the dialog, which is then placed.
    dialog_->SetStatus(spelltexts::NotFoundLabel(LabelLanguage_));
    dialog_->ShowWord(shown);
    dialog_->SetReplacement(shown);
    if (!dialog_->isVisible())
        showDialog();
    if (AutoShift_)
        ShiftDialog(buffer.GetWordScreenY());
    // Lets the dialog and the selected word be painted before the suggestions are looked up.
    events_.processPending();
    if (AutoSuggest_ && !abandoned_)
        dialog_->Suggest();
    // Cleared after the events above, so that a button pressed during them is not taken as the
    // answer to this question.
    dialog_->Action = TSpellAction::saNone;
    dialog_->FocusReplacement();
}

// Sleeps until a button sets Action, the dialog disappears or the check is abandoned. A dialog
// closed by its window frame sets no answer, so a hidden one counts as saClose.
TSpellAction TSpellDlg::waitForAnswer() {
    while (dialog_->Action == TSpellAction::saNone && dialog_->isVisible() && !abandoned_)
        events_.waitForEvents(WaitSliceMs);
    return dialog_->isVisible() ? dialog_->Action : TSpellAction::saClose;
}

// Carries out the answer and leaves the buffer where the check goes on. Skip needs nothing more,
// as the buffer already stands past the word.
void TSpellDlg::applyAnswer(CheckRun& run, const Question& asked, const QString& shown,
                            TSpellAction answer) {
    bool replaced = false;
    switch (answer) {
    case TSpellAction::saReplace:
    case TSpellAction::saReplaceAll:
        replaced = applyReplacement(run, asked, shown, answer == TSpellAction::saReplaceAll);
        break;
    case TSpellAction::saAdd:
        addWord(asked.word);
        // The question's box belongs to the owner, which gets the keys back when it closes.
        dialog_->activateWindow();
        dialog_->FocusReplacement();
        break;
    case TSpellAction::saSkipAll:
        skipAll(asked.word);
        break;
    case TSpellAction::saNone:
    case TSpellAction::saClose:
    case TSpellAction::saSkip:
        break;
    }
    // replaceAsked finds its own place after an edit; for the other answers the buffer still holds
    // the old text and has to be placed anew.
    if (!replaced && run.control.revision() != asked.revision)
        resumeAfterEdit(run.buffer, run.control, asked);
}

// Returns whether a replacement was attempted; false means the box still holds the word itself,
// differing at most in the case of A-Z. That counts as an answer for the final result, but changes
// neither text nor memory.
bool TSpellDlg::applyReplacement(CheckRun& run, const Question& asked, const QString& shown,
                                 bool everywhere) {
    run.replacementAnswered = true;
    const QString replacement = dialog_->GetReplacement();
    if (equalsIgnoringAsciiCase(replacement, shown))
        return false;
    // Remembered before the text is touched, so it holds for later words even when this one can no
    // longer be found.
    if (everywhere)
        remembered_.replaceAll(asked.word, replacement);
    if (replaceAsked(run.buffer, run.control, asked, replacement))
        run.rememberedFrom = run.buffer.position() - 1 + int(replacement.size());
    dialog_->SetReplacement(QString());
    return true;
}

// While CheckAllEdits has ShowEndMessage switched off, the dialog stays up between controls and
// the message is left to that method.
TSpellResult TSpellDlg::endCheck(TSpellResult result) {
    SharedDictionary::instance().endUse();
    dialog_->setDictionary(nullptr);
    if (ShowEndMessage) {
        showEndMessage(result);
        dialog_->hide();
    }
    return result;
}

// Replaces the word that was asked about, even if the text was edited meanwhile. With an unchanged
// revision the buffer still fits and is used directly. Otherwise old and new text are compared:
// four characters typed in front move a word from offset 10 to 14, and it is replaced there.
// Returns false when the word itself was changed.
bool TSpellDlg::replaceAsked(TCEBuffer& buffer, platform::EditControl& control,
                             const Question& asked, const QString& replacement) {
    if (control.revision() == asked.revision) {
        // The user may have moved the selection meanwhile.
        buffer.SelectWord();
        buffer.ReplaceWord(replacement);
        return true;
    }
    const std::string now = displayToOemText(control.text());
    const TextChange change(asked.text, now);
    buffer.Reload();
    // The edit has been taken in by the reload; left set, the mark would make checkNextWord reload
    // and step back again.
    buffer.SetModified(false);
    const std::optional<int> at = change.wordMovedTo(asked.start, asked.end);
    if (!at) {
        // The word as the user left it is checked in its turn.
        seekWordEndingAfter(buffer, now, change.positionMovedTo(asked.start));
        return false;
    }
    seekWordEndingAfter(buffer, now, *at);
    // Seeking only places the buffer in front of the word; reading it makes it the current word,
    // which SelectWord and ReplaceWord act on.
    buffer.NextWord();
    buffer.SelectWord();
    buffer.ReplaceWord(replacement);
    return true;
}

void TSpellDlg::resumeAfterEdit(TCEBuffer& buffer, platform::EditControl& control,
                                const Question& asked) {
    const std::string now = displayToOemText(control.text());
    buffer.Reload();
    buffer.SetModified(false);
    const TextChange change(asked.text, now);
    // Past the word, or back to it when the user changed the word itself.
    const bool wordKept = change.wordMovedTo(asked.start, asked.end).has_value();
    // Both offsets belong to the old text and are carried over to the new one before seeking.
    seekWordEndingAfter(buffer, now, change.positionMovedTo(wordKept ? asked.end : asked.start));
}

void TSpellDlg::addWord(const std::string& word) {
    TDictionary& dict = *dictionary();
    const QString shown = OemToDisplay(word);
    // Looked up again because the word may have become known while the question waited.
    if (dict.Lookup(word)) {
        prompts_.message(MessageKind::Information,
                         spelltexts::AlreadyKnownNotice(LabelLanguage_, shown), Buttons::Ok);
        return;
    }
    // Without ConfirmAdd_ the second half is not evaluated and the word is added unasked. A No
    // adds nothing and emits nothing, so the check simply goes on.
    if (!ConfirmAdd_ ||
        prompts_.message(MessageKind::Confirmation, spelltexts::AddQuestion(LabelLanguage_, shown),
                         Buttons::YesNo) == Answer::Yes) {
        dict.AddWord(word);
        emit knownWordsChanged();
    }
}

void TSpellDlg::showEndMessage(TSpellResult result) {
    const QString message = spelltexts::EndMessage(result, LabelLanguage_);
    if (!message.isEmpty())
        prompts_.message(MessageKind::Information, message, Buttons::Ok);
}

// Checks the direct children of the component that are edit controls, in the order of children(),
// and stops at the first cancelled one. The messages of the single checks are held back in favour
// of one at the end.
TSpellResult TSpellDlg::CheckAllEdits(QObject* component, bool showMessage) {
    OpenDictionary();
    ShowEndMessage = false;
    TSpellResult result = TSpellResult::srNoErrors;
    bool anyComplete = false;
    try {
        for (QObject* child : component->children()) {
            const EditControlOf edit(child);
            if (!edit.get())
                continue;
            result = CheckEdit(*edit.get());
            // Each check overwrites result, so a replacement in an earlier control is remembered
            // here: srComplete followed by srNoErrors still ends as srComplete.
            anyComplete = anyComplete || result == TSpellResult::srComplete;
            if (result == TSpellResult::srCancelled)
                break;
        }
    } catch (...) {
        // Put back on this way out as well, or later single checks would end without a message.
        ShowEndMessage = true;
        throw;
    }
    FinishCheck();
    if (result == TSpellResult::srNoErrors && anyComplete)
        result = TSpellResult::srComplete;
    if (showMessage)
        showEndMessage(result);
    if (dialog_ && dialog_->isVisible())
        dialog_->hide();
    ShowEndMessage = true;
    return result;
}

// Leaves both counts untouched when the control is not an edit control.
void TSpellDlg::CountEditWords(QObject* control, int& words, int& unique) {
    const EditControlOf edit(control);
    if (!edit.get())
        return;
    // Made at the first count and used again afterwards, with the dialog's owner as its parent.
    if (!wordForm_)
        wordForm_ = new TWordForm(owner_);
    TCEBuffer buffer(*edit.get());
    buffer.CountWords(words, unique, *wordForm_, events_);
}

} // namespace spell::ui
