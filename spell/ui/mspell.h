#pragma once

#include "spell/ui/absspell.h"

class QLabel;
class QPushButton;

namespace spell::ui {

// The dtMSWord style, "Spelling": the word in question in a box of its own at the top, the
// replacement box and suggestion list under it, two columns of buttons on the right and a row
// along the bottom. Leaving the replacement box looks the typed word up.
class TMSSpellDlg : public TAbsSpellDialog {
    Q_OBJECT
public:
    TMSSpellDlg(QWidget* owner, platform::EventPump& events);

    void ShowWord(const QString& text) override;
    void ShowAccents(TAccentSet accents) override;
    // Copies the typed word into edtCurWord; unless a button took the focus, looks it up.
    void edtWordExit(QWidget* next);

    QLabel* lblFound;
    TEnterEdit* edtCurWord;
    QLabel* lblReplace;
    TEnterEdit* edtWord;
    QFrame* pnlIcons;
    QLabel* lblSuggestions;
    TNewListBox* lstSuggest;
    QPushButton* btnSkip;
    QPushButton* btnSkipAll;
    QPushButton* btnReplace;
    QPushButton* btnReplaceAll;
    QPushButton* btnAdd;
    QPushButton* btnSuggest;
    QPushButton* btnAutoCorrect;
    QPushButton* btnOptions;
    QPushButton* btnUndo;
    QPushButton* btnClose;
    QPushButton* btnHelp;

signals:
    // Help pressed while the dialog has a help topic.
    void helpRequested(int topic);

protected:
    QString styleCaption() const override;
    void applyStyleLabels() override;
};

} // namespace spell::ui
