#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

namespace platform {

// Show-state values of the launcher's request, as Windows numbers them.
enum ShowState : int {
    ShowNormal = 1,
    ShowMinimized = 2,
    ShowMaximized = 3,
    Minimize = 6,
    ShowMinNoActive = 7,
};

// Facts about the machine and the user's session. Tests inject fixed values.
class System {
public:
    virtual ~System() = default;
    virtual int startShowState() const = 0;
    virtual QSize screenSize() const = 0;
    virtual void beep() = 0;
    // Milliseconds since some fixed moment; monotonic in the real implementation.
    virtual qint64 tickCount() const = 0;
    virtual QString windowsDirectory() const = 0;
    // Full path of the running program; the files that live beside it are found from here.
    virtual QString executablePath() const = 0;
    virtual QDateTime now() const = 0;
    // The user's regional separators; "/" and ":" where the platform defines none.
    virtual QString dateSeparator() const = 0;
    virtual QString timeSeparator() const = 0;
};

} // namespace platform
