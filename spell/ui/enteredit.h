#pragma once

#include <QLineEdit>
#include <QSet>

namespace spell::ui {

// The replacement box of the spell dialogs: Enter moves the focus on instead of answering,
// Ctrl+Up upper-cases the text, Ctrl+Down capitalises its first letter. Every other key is a
// plain line edit's.
class TEnterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEnterEdit(QWidget* parent = nullptr);

signals:
    // Every key released in the box that was also pressed there: the release of a key pressed
    // elsewhere (F7 that opened the dialog) is no typing.
    void keyReleased(QKeyEvent* event);
    // The focus went from the box to `next`, another control of the same window.
    void exited(QWidget* next);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSet<int> pressed_;
};

} // namespace spell::ui
