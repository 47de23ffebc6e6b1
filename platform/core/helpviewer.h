#pragma once

#include <QString>

namespace platform {

// The help viewer (WinHelp on Windows): contents, search and how-to-use pages of a help file.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents(const QString& helpFile) = 0;
    virtual void showSearch(const QString& helpFile) = 0;
    virtual void showHowToUse() = 0;
    virtual void quit(const QString& helpFile) = 0;
};

} // namespace platform
