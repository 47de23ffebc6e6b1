#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Starting other programs. Every launch passes an argument list; nothing goes through a shell
// command line, so a path is always exactly one argument.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens the document in the desktop's word processor. False when nothing could be started.
    virtual bool launchWordProcessor(const QString& path, const QString& workingDir) = 0;
    // Asks whether the system has a phone dialer. `answer` runs once with the result, at once or
    // later from the event loop, so that start-up need not wait for the desktop's reply.
    virtual void findDialer(std::function<void(bool available)> answer) = 0;
    virtual bool launchDialer() = 0;
    virtual bool launchFileManager() = 0;
};

} // namespace platform
