#pragma once

#include <QLineEdit>
#include <QSet>

// The replacement box of the spell dialogs: Enter moves the focus on instead of answering,
// Ctrl+Up upper-cases the text, Ctrl+Down capitalises its first letter. Every other key is a
// plain line edit's.
class TEnterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEnterEdit(QWidget* parent = nullptr);

signals:
    // Every key released in the box that was pressed in it too.
    void keyReleased(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The F7 that opens the dialog is released in the box; that release is not typing.
    QSet<int> pressedKeys_;
};
