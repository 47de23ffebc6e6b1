#pragma once

#include "platform/core/prompts.h"

#include <QMessageBox>
#include <QPointer>
#include <memory>

namespace platform {

// The box for one message: the kind's icon and caption, the buttons in order, the first one the
// default, and Escape answering Cancel, else No, else OK.
std::unique_ptr<QMessageBox> buildMessageBox(MessageKind kind, const QString& text, Buttons buttons,
                                             QWidget* parent);
Answer answerFor(QMessageBox::StandardButton button);

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes are modal to; the main window once it exists.
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    Answer message(MessageKind kind, const QString& text, Buttons buttons) override;
    Answer messageAt(MessageKind kind, const QString& text, Buttons buttons,
                     QPoint topLeft) override;

private:
    QWidget* boxParent() const;
    static Answer run(QMessageBox& box, Buttons buttons);

    QPointer<QWidget> parent_;
};

} // namespace platform
