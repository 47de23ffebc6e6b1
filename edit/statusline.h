#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace edit {

// The status line lblStatusBar: two spaces and the current hint, which is the long hint (the
// status tip) of the control under the pointer or of the highlighted menu item. A control with
// neither tooltip nor status tip takes the hint of its nearest parent that has one, so a control
// with only a tooltip blanks the line.
//
// Driven by Qt's own events: the window's and its controls' Enter and Leave (passed over while a
// menu is open), and the status-tip events a menu sends for its highlighted item.
class StatusLine : public QObject {
    Q_OBJECT
public:
    // Watches `window` and the controls it holds now; finds lblStatusBar among them.
    explicit StatusLine(QWidget& window);

    // The hint-change handler: runs only when the hint's text changes.
    void ShowStatusHint(const QString& hint);
    const QString& hint() const { return hint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString hintOf(const QWidget* control) const;

    QWidget& window_;
    QLabel* lblStatusBar;
    QString hint_;
};

} // namespace edit
