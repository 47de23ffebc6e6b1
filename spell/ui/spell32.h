#pragma once

#include "spell/ui/rememberedanswers.h"
#include "spell/ui/spelltypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace platform {
class EditControl;
class EventPump;
class Prompts;
class System;
} // namespace platform

namespace spell {
class TAbsBuffer;
class TCEBuffer;
class TDictionary;
} // namespace spell

namespace spell::ui {

class TAbsSpellDialog;
class TWordForm;

// The spell-check component: walks the text of an edit control word by word, asks about each
// unknown word in its modeless dialog, applies the answers, and says when it is done. While a
// question waits the program sleeps in the event loop, and the window stays usable.
//
// The component notices edits by the control's revision and never reads or clears the
// document's Modified flag; replacements set it as any edit does.
class TSpellDlg : public QObject {
    Q_OBJECT
public:
    TSpellDlg(QWidget* owner, platform::Prompts& prompts, platform::EventPump& events,
              platform::System& system);
    ~TSpellDlg() override;

    TAccentSet AccentIcons() const { return AccentIcons_; }
    void SetAccentIcons(TAccentSet value);
    bool AutoShift() const { return AutoShift_; }
    void SetAutoShift(bool value) { AutoShift_ = value; }
    bool AutoSuggest() const { return AutoSuggest_; }
    void SetAutoSuggest(bool value) { AutoSuggest_ = value; }
    TDialogTypes DialogStyle() const { return DialogStyle_; }
    // Makes a dialog of the new style, with the language, count and help topic set; a check
    // under way ends first.
    void SetDialogStyle(TDialogTypes value);
    QString DictionaryName() const { return DictionaryName_; }
    void SetDictionaryName(const QString& value);
    QString DictionaryPath() const { return DictionaryPath_; }
    void SetDictionaryPath(const QString& value);
    TLanguages DictionaryType() const { return DictionaryType_; }
    void SetDictionaryType(TLanguages value);
    // A second language whose dictionary (named after it, in the main dictionary's folder) knows
    // words too; none by default.
    std::optional<TLanguages> SecondLanguage() const { return SecondLanguage_; }
    void SetSecondLanguage(std::optional<TLanguages> value);
    // Whether the words of web and e-mail addresses and file paths, and words with digits, are
    // passed over; off by default.
    bool SkipAddresses() const { return SkipAddresses_; }
    void SetSkipAddresses(bool value);
    TLanguages LabelLanguage() const { return LabelLanguage_; }
    void SetLabelLanguage(TLanguages value);
    int Suggestions() const { return Suggestions_; }
    // 0 is refused with a message and becomes 1.
    void SetSuggestions(int value);
    int HelpContext() const { return HelpContext_; }
    void SetHelpContext(int value);
    QString UserDictionary() const { return UserDictionary_; }
    void SetUserDictionary(const QString& value);
    // Where the user dictionary lives, with its trailing separator; empty (the default) for beside
    // the main dictionary. The program keeps it in the user's data folder, where it can write.
    QString UserDictionaryFolder() const { return UserDictionaryFolder_; }
    void SetUserDictionaryFolder(const QString& value);
    bool ShowGlyphs() const { return ShowGlyphs_; }
    void SetShowGlyphs(bool value) { ShowGlyphs_ = value; }
    bool ConfirmAdd() const { return ConfirmAdd_; }
    void SetConfirmAdd(bool value) { ConfirmAdd_ = value; }

    // Checks a text control or a line edit; anything else gets "Error : Unknown control.". A
    // second check while one runs is refused quietly (srCancelled) and the first goes on.
    TSpellResult CheckEdit(QObject* control);
    TSpellResult CheckEdit(platform::EditControl& control);
    // Checks every edit control `component` holds, in order, with one end message for all.
    TSpellResult CheckAllEdits(QObject* component, bool showMessage);
    // The word count of a text control or line edit, shown in the Word Count window.
    void CountEditWords(QObject* control, int& words, int& unique);

    // Ends a running check at once as cancelled, before a command replaces or discards the
    // text: the dialog hides, and the check touches neither the text nor its selection again.
    void cancelCheck();
    // Whether any component is checking: they share the one dictionary.
    bool isChecking() const { return checking_; }

    TAbsSpellDialog* dialog();
    TWordForm* wordForm() const;
    const RememberedAnswers& remembered() const { return remembered_; }

    bool LoadDictionary();
    bool OpenDictionary();
    // The message for a dictionary that cannot be opened: "Error opening dictionary " and the file
    // (the main dictionary, or the second language's when that one is missing).
    QString dictionaryOpenError() const;
    void FinishCheck();

    // Keeps the shared dictionary open between checks, for the underline of unknown words; a
    // check then uses it as it is and leaves it open. False when it cannot be opened.
    bool holdDictionary();
    // Lets it close: now, or when the running check ends.
    void releaseDictionary();
    // The dictionary while it is held open, otherwise null.
    spell::TDictionary* heldDictionary() const;
    // Skip All: the word is not asked about again in this run of the program.
    void skipAll(const std::string& word);

signals:
    // The dictionary, its language, the second language, the user dictionary or what is skipped
    // changed.
    void dictionaryChanged();
    // A word was added to the user dictionary or skipped for this run.
    void knownWordsChanged();
    void checkEnded();

public:
    // Keeps the dialog off the line at screen y (0: unknown, nothing moves).
    void ShiftDialog(int y);

private:
    struct Question;
    struct CheckRun;
    enum class CheckStep;
    // The check's loop: each word is passed over, answered as remembered, or asked about.
    TSpellResult CheckBuffer(spell::TCEBuffer& buffer, platform::EditControl& control);
    CheckStep checkNextWord(CheckRun& run);
    // Too short, a number, a skipped address or a known word.
    bool isPassedOver(CheckRun& run, const std::string& word) const;
    CheckStep passKnownWord(CheckRun& run, const std::string& word);
    // A Replace All or Skip All answer given before; true when it applied.
    bool applyRememberedAnswer(CheckRun& run, const std::string& word);
    CheckStep askAbout(CheckRun& run, const std::string& word);
    void showQuestion(spell::TCEBuffer& buffer, const QString& shown);
    TSpellAction waitForAnswer();
    void applyAnswer(CheckRun& run, const Question& asked, const QString& shown,
                     TSpellAction answer);
    // False when the replacement is the word itself, which leaves the text as it is.
    bool applyReplacement(CheckRun& run, const Question& asked, const QString& shown,
                          bool everywhere);
    TSpellResult endCheck(TSpellResult result);
    void makeDialog();
    void showDialog();
    void showPassing(const std::string& word);
    void addWord(const std::string& word);
    // False when the text changed meanwhile and the word is no longer there.
    bool replaceAsked(spell::TCEBuffer& buffer, platform::EditControl& control,
                      const Question& asked, const QString& replacement);
    void resumeAfterEdit(spell::TCEBuffer& buffer, platform::EditControl& control,
                         const Question& asked);
    void showEndMessage(TSpellResult result);
    spell::TDictionary* dictionary() const;

    QWidget* owner_;
    platform::Prompts& prompts_;
    platform::EventPump& events_;
    platform::System& system_;
    QPointer<TAbsSpellDialog> dialog_;
    QPointer<TWordForm> wordForm_;
    RememberedAnswers remembered_;

    TAccentSet AccentIcons_;
    bool AutoShift_ = false;
    bool AutoSuggest_ = false;
    TDialogTypes DialogStyle_ = TDialogTypes::dtWordPerfect;
    QString DictionaryName_;
    QString DictionaryPath_ = QStringLiteral("APPLICATIONPATH");
    TLanguages DictionaryType_ = TLanguages::lgEnglish;
    TLanguages LabelLanguage_ = TLanguages::lgEnglish;
    std::optional<TLanguages> SecondLanguage_;
    bool SkipAddresses_ = false;
    int Suggestions_ = 10;
    int HelpContext_ = 0;
    QString UserDictionary_ = QStringLiteral("USERDCT.TXT");
    QString UserDictionaryFolder_;
    bool ShowGlyphs_ = false;
    bool ConfirmAdd_ = true;

    bool ShowEndMessage = true;
    // The file LoadDictionary found missing.
    QString missingDictionary_;
    static inline bool checking_ = false;
    // Set by cancelCheck: the running check ends without touching the text.
    bool abandoned_ = false;
};

} // namespace spell::ui
