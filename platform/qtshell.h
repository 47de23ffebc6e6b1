#pragma once

#include "platform/core/shell.h"

#include <QObject>
#include <functional>
#include <memory>

namespace platform {

// Starts programs detached, with argument lists only. On Linux the word processor is LibreOffice
// Writer when it is installed, otherwise the desktop's handler for the document; the file
// manager is the desktop's handler for the home folder; the dialer is the desktop's handler for
// tel: links, when it has one.
class QtShell : public Shell {
public:
    using Starter = std::function<bool(const QString& program, const QStringList& arguments,
                                       const QString& workingDir)>;
    using Finder = std::function<QString(const QString& program)>;
    // Runs a program and hands its standard output to `done` when it ends (empty when it could
    // not run or failed).
    using Asker = std::function<void(const QString& program, const QStringList& arguments,
                                     std::function<void(const QString& output)> done)>;

    // Opens a document with the desktop's handler and says whether a program took it.
    using Opener = std::function<bool(const QString& target, const QString& workingDir)>;

    // The real starter is QProcess::startDetached, the finder looks along PATH, the asker runs
    // the program without waiting for it and the opener runs xdg-open and reads its exit
    // status. Without an opener, xdg-open goes through the starter.
    QtShell();
    QtShell(Starter start, Finder find, Asker ask = {}, Opener open = {});
    ~QtShell() override;

    bool launchWordProcessor(const QString& path, const QString& workingDir) override;
    void findDialer(std::function<void(bool)> answer) override;
    bool launchDialer() override;
    bool launchFileManager() override;

private:
    void askProcess(const QString& program, const QStringList& arguments,
                    std::function<void(const QString&)> done);

    Starter start_;
    Finder find_;
    Asker ask_;
    Opener open_;
    // Parent of the questions still running, ended with the shell.
    std::unique_ptr<QObject> questions_;
};

} // namespace platform
