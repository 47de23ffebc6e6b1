/*
 * Extends the find dialog's form with one more field and two buttons, and turns both clicks into
 * the same signal, told apart by its flag. No replacing happens here.
 */
#include "edit/replacedialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace edit {

// The widgets made here have the dialog as parent, so Qt deletes them with it.
ReplaceDialog::ReplaceDialog(QWidget* parent)
    : FindDialog(parent), replaceWith_(new QLineEdit(this)) {
    setObjectName("ReplaceDialog1");
    setWindowTitle(tr("Replace"));

    replaceWith_->setObjectName("edtReplaceWith");
    addField(tr("Re&place with:"), replaceWith_);

    auto* replaceButton = new QPushButton(tr("&Replace"), this);
    replaceButton->setObjectName("btnReplace");
    auto* replaceAllButton = new QPushButton(tr("Replace &All"), this);
    replaceAllButton->setObjectName("btnReplaceAll");
    addCommand(replaceButton);
    addCommand(replaceAllButton);

    connect(replaceButton, &QPushButton::clicked, this, [this] { emit replace(false); });
    connect(replaceAllButton, &QPushButton::clicked, this, [this] { emit replace(true); });
}

QString ReplaceDialog::replaceWith() const {
    return replaceWith_->text();
}

} // namespace edit
