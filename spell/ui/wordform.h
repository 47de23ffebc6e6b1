#pragma once

#include "spell/engine/wordcount.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace spell::ui {

// "Word Count": the running and final counts of a word count. Closing it (OK or the close box)
// hides it, which stops a count that is still running.
class TWordForm : public QDialog, public spell::WordCountProgress {
    Q_OBJECT
public:
    explicit TWordForm(QWidget* owner);

    void show() override { QDialog::show(); }
    bool isVisible() const override { return QDialog::isVisible(); }
    using QDialog::update;
    void update(int words, int uniqueWords) override;

    void btnOkClick() { hide(); }

    QLabel* lblWords;
    QLabel* lblUniqueWords;
    QPushButton* btnOk;
};

} // namespace spell::ui
