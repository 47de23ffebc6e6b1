#pragma once

#include "platform/core/shell.h"

#include <functional>

namespace platform {

// Starts programs detached, with argument lists only. On Linux the word processor is LibreOffice
// Writer when it is installed, otherwise the desktop's handler for the document; the file
// manager is the desktop's handler for the home folder; there is no dialer.
class QtShell : public Shell {
public:
    using Starter = std::function<bool(const QString& program, const QStringList& arguments,
                                       const QString& workingDir)>;
    using Finder = std::function<QString(const QString& program)>;

    // The real starter is QProcess::startDetached and the finder looks along PATH.
    QtShell();
    QtShell(Starter start, Finder find);

    bool launchWordProcessor(const QString& path, const QString& workingDir) override;
    bool dialerAvailable() const override;
    bool launchDialer() override;
    bool launchFileManager() override;

private:
    Starter start_;
    Finder find_;
};

} // namespace platform
