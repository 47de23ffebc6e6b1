#pragma once

#include "platform/core/helpfile.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace platform {

// The program's own help viewer: one HTML help file in a browser pane, with a contents button
// and a search box that finds text in the pages.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showFile(const QString& helpFile);
    void showHowToUse();
    // Shows the file's keyword index, when it has one, and puts the cursor in the search box.
    void startSearch();

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchBox() const { return search_; }

private:
    void showContents();
    void findNext();
    void present();

    QTextBrowser* browser_;
    QLineEdit* search_;
    QLabel* status_;
    QString file_;
};

} // namespace platform
