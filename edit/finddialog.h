#pragma once

#include "platform/core/editcontrol.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace edit {

// The modeless Find dialog: find-what box, Match whole word only, Match case, Find Next and
// Cancel. Cancel and Escape only hide it, so its texts and boxes last as long as the program.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent = nullptr);

    QString findWhat() const;
    platform::FindOptions options() const;

    // Shows the dialog, or brings it to the front, with the find-what text selected.
    void showOrRaise();

signals:
    // Find Next was pressed (or Enter, which presses it).
    void findNext();

protected:
    // Adds a labelled text box under the find-what box.
    void addField(const QString& label, QLineEdit* edit);
    // Adds a button above Cancel that, like Find Next, needs a find-what text.
    void addCommand(QPushButton* button);

private:
    void updateCommands();
    // Tab walks the text boxes, then the check boxes, then the buttons from the top down.
    void orderTabs();

    QLineEdit* findWhat_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QFormLayout* fields_;
    QVBoxLayout* buttons_;
    QPushButton* cancel_;
    QList<QLineEdit*> edits_;
    QList<QPushButton*> commands_;
};

} // namespace edit
