/*
 * Builds a find dialog that a derived class can extend: a form of text boxes over two check boxes,
 * with a column of buttons at the right. The constructor adds its own box and button through
 * addField and addCommand, the same calls a derived class uses. Both calls keep the lists from
 * which the tab order is rebuilt, and the command list also decides which buttons follow the
 * find-what text. Searching itself is left to whoever receives findNext.
 */
#include "edit/finddialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace edit {

namespace {

// Wide enough for a few words, as the desktop's own find boxes are.
constexpr int FieldWidthInChars = 30;

QCheckBox* checkBox(const QString& text, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// The layouts are put in place before any widget goes into them, so every widget has its parent,
// font and style from the start and the label column is measured right.
FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent), findWhat_(new QLineEdit(this)),
      wholeWord_(checkBox(tr("Match &whole word only"), "chkWholeWord", this)),
      matchCase_(checkBox(tr("Match &case"), "chkMatchCase", this)), fields_(new QFormLayout),
      buttons_(new QVBoxLayout), cancel_(new QPushButton(tr("Cancel"), this)) {
    setObjectName("FindDialog1");
    setWindowTitle(tr("Find"));
    setModal(false);
    // A tool dialog: a close box, no minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* checks = new QVBoxLayout;
    auto* grid = new QGridLayout(this);
    grid->addLayout(fields_, 0, 0);
    // The empty middle row takes any spare height, so the check boxes stay at the bottom when the
    // button column is the taller side.
    grid->setRowStretch(1, 1);
    grid->addLayout(checks, 2, 0);
    grid->addLayout(buttons_, 0, 1, 3, 1);
    // The dialog keeps to its layout's size hint: it grows when a field or button is added, and
    // the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    findWhat_->setObjectName("edtFindWhat");
    // Must come before the first addField, which copies this minimum width to each box it adds.
    findWhat_->setMinimumWidth(fontMetrics().averageCharWidth() * FieldWidthInChars);
    addField(tr("Fi&nd what:"), findWhat_);
    checks->addWidget(wholeWord_);
    checks->addWidget(matchCase_);

    cancel_->setObjectName("btnCancel");
    // Cancel and the stretch go in first; addCommand then inserts its buttons above them by index.
    buttons_->addWidget(cancel_);
    buttons_->addStretch();
    auto* findNextButton = new QPushButton(tr("&Find Next"), this);
    findNextButton->setObjectName("btnFindNext");
    findNextButton->setDefault(true);
    // Find Next starts out disabled, because addCommand applies the find-what rule at once and the
    // box is still empty.
    addCommand(findNextButton);

    connect(findNextButton, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(findWhat_, &QLineEdit::textChanged, this, &FindDialog::updateCommands);
}

QString FindDialog::findWhat() const {
    return findWhat_->text();
}

platform::FindOptions FindDialog::options() const {
    return {.matchCase = matchCase_->isChecked(), .wholeWord = wholeWord_->isChecked()};
}

void FindDialog::showOrRaise() {
    show();
    raise();
    activateWindow();
    // Focus and selection together let the user type a new text straight over the old one.
    findWhat_->setFocus();
    findWhat_->selectAll();
}

void FindDialog::addField(const QString& label, QLineEdit* edit) {
    edit->setMinimumWidth(findWhat_->minimumWidth());
    auto* caption = new QLabel(label, this);
    // The buddy link makes the label's Alt key move the focus to its box.
    caption->setBuddy(edit);
    fields_->addRow(caption, edit);
    edits_.append(edit);
    orderTabs();
}

void FindDialog::addCommand(QPushButton* button) {
    // The count before appending is the new button's place: the first command goes to index 0, the
    // second to 1, and Cancel moves down each time. Appending first would put the button one place
    // too low.
    buttons_->insertWidget(int(commands_.size()), button);
    commands_.append(button);
    updateCommands();
    orderTabs();
}

// Rebuilds the whole chain at each addition, since a new box or button belongs in the middle of
// it. The check boxes and Cancel must already exist when this runs, which the constructor's
// initializer list ensures.
void FindDialog::orderTabs() {
    QList<QWidget*> chain(edits_.begin(), edits_.end());
    chain << wholeWord_ << matchCase_;
    chain.append(QList<QWidget*>(commands_.begin(), commands_.end()));
    chain << cancel_;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FindDialog::updateCommands() {
    // Only an empty text disables the commands; a single space counts as something to search for.
    const bool canSearch = !findWhat_->text().isEmpty();
    for (QPushButton* button : commands_)
        button->setEnabled(canSearch);
}

} // namespace edit
