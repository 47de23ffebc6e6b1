#pragma once

#include "spell/ui/absspell.h"

class QLabel;
class QPushButton;

namespace spell::ui {

// The dtWordPerfect style, "Spell Checker": the word above the replacement box, the suggestion
// list below it, a column of buttons on the right.
class TWPSpellDlg : public TAbsSpellDialog {
    Q_OBJECT
public:
    TWPSpellDlg(QWidget* owner, platform::EventPump& events);

    void ShowWord(const QString& text) override;
    void ShowAccents(TAccentSet accents) override;

    QLabel* lblFound;
    QLabel* lblNotFound;
    QLabel* lblReplace;
    QLabel* lblSuggestions;
    TEnterEdit* edtWord;
    QFrame* pnlIcons;
    TNewListBox* lstSuggest;
    QPushButton* btnReplace;
    QPushButton* btnAdd;
    QPushButton* btnSkip;
    QPushButton* btnSkipAll;
    QPushButton* btnSuggest;
    QPushButton* btnClose;

protected:
    QString styleCaption() const override;
    void applyStyleLabels() override;
};

} // namespace spell::ui
