#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace app {

// The bar above the text that says the document's file was changed by another program while
// the text has unsaved changes, with the three answers. It never takes the keyboard: its buttons
// take no focus and answer the mouse and their Alt+letter, so typing goes on in the text.
class ChangeNotice : public QFrame {
    Q_OBJECT
public:
    explicit ChangeNotice(QWidget* parent = nullptr);

    // Shows the bar for the document named `name`.
    void showFor(const QString& name);
    QString text() const;

    QPushButton* keepMineButton() const { return keepMine_; }
    QPushButton* takeTheirsButton() const { return takeTheirs_; }
    QPushButton* keepBothButton() const { return keepBoth_; }

signals:
    void keepMine();
    void takeTheirs();
    void keepBoth();

private:
    QLabel* message_;
    QPushButton* keepMine_;
    QPushButton* takeTheirs_;
    QPushButton* keepBoth_;
};

} // namespace app
