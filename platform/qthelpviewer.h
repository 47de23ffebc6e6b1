#pragma once

#include "platform/core/helpviewer.h"

#include <QPointer>

namespace platform {

class HelpWindow;

// Shows the help file in the program's own help window, made on first use.
class QtHelpViewer : public HelpViewer {
public:
    QtHelpViewer() = default;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;
    ~QtHelpViewer() override;

    void showContents(const QString& helpFile) override;
    void showSearch(const QString& helpFile) override;
    void showHowToUse() override;
    void quit(const QString& helpFile) override;

    // The help window, or null before the first help request.
    HelpWindow* window() const { return window_; }

private:
    HelpWindow& ensureWindow();

    QPointer<HelpWindow> window_;
};

} // namespace platform
