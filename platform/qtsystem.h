#pragma once

#include "platform/core/system.h"

namespace platform {

// The running session's facts, from Qt. The separators follow the system locale.
class QtSystem : public System {
public:
    int startShowState() const override;
    QSize screenSize() const override;
    void beep() override;
    qint64 tickCount() const override;
    QString windowsDirectory() const override;
    QString executablePath() const override;
    QDateTime now() const override;
    QString dateSeparator() const override;
    QString timeSeparator() const override;
};

} // namespace platform
