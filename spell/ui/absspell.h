#pragma once

#include "spell/ui/spelltypes.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <optional>
#include <vector>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class EventPump;
}

namespace spell {
class TDictionary;
}

namespace spell::ui {

class TEnterEdit;
class TNewListBox;

// The controls that play the protocol's roles in a style. Buttons a style lacks stay null.
struct SpellDialogRoles {
    QLabel* status = nullptr;
    TEnterEdit* edtWord = nullptr;
    TNewListBox* lstSuggest = nullptr;
    QFrame* pnlIcons = nullptr;
    QAbstractButton* btnReplace = nullptr;
    QAbstractButton* btnAdd = nullptr;
    QAbstractButton* btnSkip = nullptr;
    QAbstractButton* btnSkipAll = nullptr;
    QAbstractButton* btnReplaceAll = nullptr;
    QAbstractButton* btnClose = nullptr;
    QAbstractButton* suggest = nullptr;
};

// Where a style puts the accent buttons inside pnlIcons, at 96 dpi.
struct AccentLayout {
    // á, é, í, ó, ú, ñ, Ñ
    int left[7] = {};
    QSize size[7];
};

// The spell dialog as the check drives it, whatever its style. The buttons only set Action; the
// component reads it, acts, and hides the dialog at the end of a check. Hiding the dialog (the
// close box, Esc) answers saClose.
//
// A style is one class: it makes its controls, names their roles, places them at their design
// positions (pixels at 96 dpi) and gives ShowWord, ShowAccents and its labels. The base scales
// the design with the font so that no caption clips, and implements the rest of the protocol
// over the roles.
class TAbsSpellDialog : public QDialog {
    Q_OBJECT
public:
    // How many suggestions to ask for; 0 until the component sets it.
    unsigned char SuggestionCount = 0;
    TLanguages Language = TLanguages::lgEnglish;
    TSpellAction Action = TSpellAction::saNone;
    // The help topic a Help button of the style shows; 0 for none.
    int HelpContext = 0;

    // The protocol, in slot order.
    virtual void SetStatus(const QString& text);
    virtual void ShowWord(const QString& text) = 0;
    virtual void SetReplacement(const QString& text);
    virtual QString GetReplacement() const;
    virtual void FocusReplacement();
    // The caption rule for Language, then the style's labels (styles call this first).
    virtual void ApplyLabels();
    virtual void EnableSkip();
    virtual void DisableSkip();
    virtual void ShowAccents(TAccentSet accents) = 0;
    virtual void ClearSuggestions();
    virtual void Suggest();

    void SetLanguage(TLanguages language);
    // Text-only buttons: every push button's picture removed (a picture-only button keeps its).
    void RemoveGlyphs();

    // The open dictionary the lookups and suggestions use while a check runs; null otherwise.
    void setDictionary(spell::TDictionary* dictionary) { dictionary_ = dictionary; }

    // The handlers every style shares.
    void btnReplaceClick() { Action = TSpellAction::saReplace; }
    void btnAddClick() { Action = TSpellAction::saAdd; }
    void btnSkipClick() { Action = TSpellAction::saSkip; }
    void btnSkipAllClick() { Action = TSpellAction::saSkipAll; }
    void btnReplaceAllClick() { Action = TSpellAction::saReplaceAll; }
    void btnCloseClick() { Action = TSpellAction::saClose; }
    void btnSuggestClick() { Suggest(); }
    void lstSuggestChange();
    void lstSuggestDblClick();
    void lstSuggestMouseDown(QPoint pos);
    void QuickSuggest(QKeyEvent* event);
    void AccentClick(QChar accent);

    const SpellDialogRoles& roles() const { return roles_; }
    // The factor the design positions are drawn at.
    double scale() const { return scale_; }

protected:
    TAbsSpellDialog(QWidget* owner, platform::EventPump& events);

    // The caption the style keeps for English and British.
    virtual QString styleCaption() const = 0;
    // The style's half of ApplyLabels.
    virtual void applyStyleLabels() = 0;

    // Whether lstSuggest's click and focus-gained copy the selected item into the replacement.
    enum class SuggestionClick { Copies, Selects };
    // Binds the shared handlers to the roles' controls.
    void bindRoles(const SpellDialogRoles& roles, SuggestionClick click);
    void addAccentButtons(const AccentLayout& layout);

    enum class Fit {
        Caption,   // its caption must fit its design width
        GrowLeft,  // a right-aligned label that may grow to the left edge
        WordShown, // shows a word: grows to the right edge and elides what is left over
    };
    void place(QWidget* widget, QRect design, Fit fit = Fit::Caption);
    void moveDesign(QWidget* widget, QRect design);
    void setDesignClientSize(QSize size) { designClient_ = size; }
    // Applies the design, scaled so that every caption and the font fit.
    void layOut();
    // Sets a WordShown label's text, elided to its width.
    void showInLabel(QLabel* label, const QString& text);
    // Whether the dictionary knows the replacement box's text; nothing while no check runs.
    std::optional<bool> replacementKnown() const;
    // A style's edtWordExit: a lookup unless the focus went to a button.
    static bool focusWentToButton(const QWidget* next);

    void reject() override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect design;
        Fit fit;
        QString fullText;
    };
    Placed* placedOf(QWidget* widget);
    double scaleNeeded() const;
    int captionWidth(const QWidget* widget) const;

    platform::EventPump& events_;
    spell::TDictionary* dictionary_ = nullptr;
    SpellDialogRoles roles_;
    std::vector<Placed> placed_;
    QSize designClient_;
    double scale_ = 1.0;
};

} // namespace spell::ui
