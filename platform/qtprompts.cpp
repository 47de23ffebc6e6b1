#include "platform/qtprompts.h"

#include "platform/windowsystem.h"

#include <QAbstractButton>
#include <QApplication>

namespace platform {

namespace {

struct KindLook {
    QMessageBox::Icon icon;
    const char* caption;
};

KindLook lookOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return {QMessageBox::Warning, "Warning"};
    case MessageKind::Information:
        return {QMessageBox::Information, "Information"};
    case MessageKind::Confirmation:
        return {QMessageBox::Question, "Confirm"};
    case MessageKind::Error:
        return {QMessageBox::Critical, "Error"};
    }
    return {QMessageBox::NoIcon, ""};
}

QList<QMessageBox::StandardButton> buttonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {QMessageBox::Ok};
    case Buttons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

QMessageBox::StandardButton escapeOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Cancel;
}

// The answer a box gives when it is closed some other way than by its buttons.
Answer escapeAnswer(Buttons buttons) {
    return answerFor(escapeOf(buttons));
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(MessageKind kind, const QString& text, Buttons buttons,
                                             QWidget* parent) {
    const KindLook look = lookOf(kind);
    // Message texts end a line with a lone CR where Windows does; Qt breaks lines at LF only.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    auto box = std::make_unique<QMessageBox>(look.icon, QString::fromLatin1(look.caption), shown,
                                             QMessageBox::NoButton, parent);
    // File names and words from the text are joined into messages: never read them as markup.
    box->setTextFormat(Qt::PlainText);
    const QList<QMessageBox::StandardButton> order = buttonsOf(buttons);
    for (QMessageBox::StandardButton b : order)
        box->addButton(b);
    box->setDefaultButton(order.first());
    box->setEscapeButton(box->button(escapeOf(buttons)));
    return box;
}

Answer answerFor(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

Answer QtPrompts::message(MessageKind kind, const QString& text, Buttons buttons) {
    return run(*buildMessageBox(kind, text, buttons, boxParent()), buttons);
}

Answer QtPrompts::messageAt(MessageKind kind, const QString& text, Buttons buttons,
                            QPoint topLeft) {
    const auto box = buildMessageBox(kind, text, buttons, boxParent());
    // Moved before it is shown, the box keeps this place instead of centring on its parent.
    if (windowRules().placesWindows)
        box->move(topLeft);
    return run(*box, buttons);
}

// Where the program may not activate its windows (Wayland), the box belongs to the window it
// interrupts, the Find or spelling dialog say: the compositor keeps it above that window and
// hands the focus back to it when the box closes.
QWidget* QtPrompts::boxParent() const {
    QWidget* active = QApplication::activeWindow();
    if (!windowRules().activatesWindows && active && active->isVisible())
        return active;
    return parent_;
}

Answer QtPrompts::run(QMessageBox& box, Buttons buttons) {
    // The window manager hands activation to the box's parent, the main window; the user goes
    // on in the window the box interrupted, the Find or spelling dialog say.
    const QPointer<QWidget> interrupted = QApplication::activeWindow();
    // A button (also Escape, which clicks No) answers; the title bar's close button does not.
    bool answered = false;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&answered] { answered = true; });
    box.exec();
    if (windowRules().activatesWindows && interrupted && interrupted->isVisible() &&
        interrupted != QApplication::activeWindow())
        interrupted->activateWindow();
    if (!answered && buttons == Buttons::YesNo)
        return Answer::Closed;
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return escapeAnswer(buttons);
    return answerFor(box.standardButton(clicked));
}

} // namespace platform
