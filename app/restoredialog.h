#pragma once

#include "app/historyfile.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace app {

// "Restore from Backup": the kept copies of a document, newest first, and a preview of the chosen
// one that marks the lines it would bring back (+) and the lines of the text now it would take
// away (-). Restore hands the copy's text on; the dialog never touches the document itself.
class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    // `when` words a copy's time as the program shows times.
    RestoreDialog(std::vector<HistoryCopy> copies, const QString& currentText,
                  const QString& documentName, const QFont& textFont,
                  const std::function<QString(const QDateTime&)>& when, QWidget* parent = nullptr);

    // The preview of the chosen copy as shown, one line per row with its mark.
    QString previewText() const;

signals:
    void restoreChosen(const QString& text);

private:
    void showPreview();
    void restore();

    std::vector<HistoryCopy> copies_;
    QString currentText_;
    QTreeWidget* lstCopies;
    QPlainTextEdit* memPreview;
    QLabel* lblMarks;
    QPushButton* btnRestore;
    QPushButton* btnCancel;
};

} // namespace app
