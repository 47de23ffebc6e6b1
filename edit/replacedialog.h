#pragma once

#include "edit/finddialog.h"

namespace edit {

// The modeless Replace dialog: the Find dialog plus a replace-with box, Replace and Replace All.
class ReplaceDialog : public FindDialog {
    Q_OBJECT
public:
    explicit ReplaceDialog(QWidget* parent = nullptr);

    QString replaceWith() const;

signals:
    // Replace (all false) or Replace All (all true) was pressed.
    void replace(bool all);

private:
    QLineEdit* replaceWith_;
};

} // namespace edit
