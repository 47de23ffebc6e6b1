/*
 * Sends help requests to one window, created when first needed and closed by quit().
 */
#include "platform/qthelpviewer.h"

#include "platform/helpwindow.h"

namespace platform {

QtHelpViewer::~QtHelpViewer() {
    delete window_;
}

HelpWindow& QtHelpViewer::ensureWindow() {
    // The pointer is also null after the window has been destroyed elsewhere, and a new one is
    // then made.
    if (!window_)
        window_ = new HelpWindow;
    return *window_;
}

void QtHelpViewer::showContents(const QString& helpFile) {
    ensureWindow().showFile(helpFile);
}

void QtHelpViewer::showSearch(const QString& helpFile) {
    HelpWindow& window = ensureWindow();
    window.showFile(helpFile);
    window.startSearch();
}

void QtHelpViewer::showHowToUse() {
    ensureWindow().showHowToUse();
}

void QtHelpViewer::quit(const QString&) {
    if (window_)
        window_->close();
}

} // namespace platform
