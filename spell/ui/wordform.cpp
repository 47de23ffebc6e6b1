/*
 * Builds a small window that shows two counts beside their captions, above a centred OK button,
 * and rewrites both numbers each time update is called.
 */
#include "spell/ui/wordform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace spell::ui {

namespace {

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the largest count a text can give.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
    return label;
}

} // namespace

TWordForm::TWordForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("WordForm"));
    setWindowTitle(QStringLiteral("Word Count"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    QFont bold = font();
    bold.setBold(true);

    auto* grid = new QGridLayout(this);
    // Fills column 0 of the given row; the caller must put the matching value label in column 1 of
    // the same row.
    const auto caption = [&](const QString& text, int row) {
        auto* label = new QLabel(text, this);
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
    };
    caption(QStringLiteral("Words:"), 0);
    lblWords = valueLabel(this, "lblWords");
    grid->addWidget(lblWords, 0, 1);
    caption(QStringLiteral("Unique Words:"), 1);
    lblUniqueWords = valueLabel(this, "lblUniqueWords");
    grid->addWidget(lblUniqueWords, 1, 1);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addStretch();
    // Row 2, one row high and two columns wide; the stretches on both sides keep OK in the middle.
    grid->addLayout(buttons, 2, 0, 1, 2);
    // Ties the window to its layout's size hint: it can't be resized by hand, and it widens if a
    // number outgrows the minimum width.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOk, &QPushButton::clicked, this, &TWordForm::btnOkClick);
}

// Only changes the texts: it neither shows the form nor runs the event loop, so the new numbers
// are painted when events are next processed.
void TWordForm::update(int words, int uniqueWords) {
    lblWords->setText(QString::number(words));
    lblUniqueWords->setText(QString::number(uniqueWords));
}

} // namespace spell::ui
