#pragma once

#include "spell/ui/absspell.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace spell::ui {

class TDragPanel;
class TShape;

// The dtWordPro96 style: a borderless bar with the replacement box and the suggestion list side
// by side and two rows of buttons; the picture button at the top left asks for suggestions. The
// bar has no title bar: it is moved by dragging its panel, and stays on the screen.
class TW96SpellDlg : public TAbsSpellDialog {
    Q_OBJECT
public:
    TW96SpellDlg(QWidget* owner, platform::EventPump& events);

    // There is no current-word display in this style.
    void ShowWord(const QString& text) override;
    void ShowAccents(TAccentSet accents) override;
    // Unless a button took the focus, looks the typed word up; the focus stays where it went
    // unless the word is known.
    void edtWordExit(QWidget* next);

    TDragPanel* Panel1;
    QToolButton* SpeedButton1;
    TShape* Shape1;
    QLabel* lblSpellChk;
    QLabel* lblFound;
    TEnterEdit* edtWord;
    TNewListBox* lstSuggest;
    QFrame* pnlIcons;
    TShape* Shape2;
    QFrame* Panel2;
    QPushButton* btnReplaceAll;
    QPushButton* btnReplace;
    QPushButton* btnAdd;
    QPushButton* btnSkipAll;
    QPushButton* btnSkip;
    QPushButton* btnClose;

protected:
    QString styleCaption() const override;
    void applyStyleLabels() override;
    void showEvent(QShowEvent* event) override;
};

} // namespace spell::ui
