/*
 * Lays out a message and three buttons in one row and passes each button's click on as a signal of
 * the bar. The bar decides nothing itself: it neither touches the document nor hides after an
 * answer, so that is left to whoever uses it. It starts hidden, and showFor fills in the name
 * before showing it.
 */
#include "app/changenotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace app {

namespace {

QPushButton* answerButton(const QString& name, const QString& caption, const QString& tip,
                          QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    // Keeps Enter from pressing one of these buttons if the bar ever stands in a dialog.
    button->setAutoDefault(false);
    button->setStatusTip(tip);
    button->setToolTip(tip);
    return button;
}

} // namespace

ChangeNotice::ChangeNotice(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlChangedOnDisk"));
    setAccessibleName(QStringLiteral("File changed on disk"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Without this a child widget leaves its background to its parent, and the Window colour set
    // below would not be painted.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xc2));
    // Fixed along with the background, so that a dark theme's light text does not end up on pale
    // yellow.
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblChangedOnDisk"));
    // A file name may contain characters that look like markup; they are shown as they are.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    keepMine_ =
        answerButton(QStringLiteral("btnKeepMine"), QStringLiteral("Keep &Mine"),
                     QStringLiteral("Keep this text; the next save replaces the file"), this);
    takeTheirs_ = answerButton(
        QStringLiteral("btnTakeTheirs"), QStringLiteral("Take Thei&rs"),
        QStringLiteral("Load the file as it is now; this text is kept as a recovery copy"), this);
    keepBoth_ = answerButton(
        QStringLiteral("btnKeepBoth"), QStringLiteral("Keep &Both"),
        QStringLiteral("Save this text as a conflict copy beside the file, then load the file"),
        this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 6, 4);
    row->addWidget(message_, 1);
    for (QPushButton* button : {keepMine_, takeTheirs_, keepBoth_})
        row->addWidget(button);
    connect(keepMine_, &QPushButton::clicked, this, &ChangeNotice::keepMine);
    connect(takeTheirs_, &QPushButton::clicked, this, &ChangeNotice::takeTheirs);
    connect(keepBoth_, &QPushButton::clicked, this, &ChangeNotice::keepBoth);
    // An explicit hide also keeps the bar hidden when its parent is shown.
    hide();
}

void ChangeNotice::showFor(const QString& name) {
    message_->setText(
        QStringLiteral("%1 was changed by another program while this text has unsaved changes.")
            .arg(name));
    show();
}

QString ChangeNotice::text() const {
    return message_->text();
}

} // namespace app
