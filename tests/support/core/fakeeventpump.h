#pragma once

#include "platform/core/eventpump.h"

#include <QCoreApplication>
#include <functional>

namespace testsupport {

// Dispatches Qt's pending events as the real pump does, but never sleeps, and runs `onPump`
// first on every call, so a test can act (answer a dialog, press Cancel) between pumps.
class FakeEventPump : public platform::EventPump {
public:
    void processPending() override { pump(QEventLoop::AllEvents); }
    void processPendingExceptInput() override { pump(QEventLoop::ExcludeUserInputEvents); }
    void waitForEvents(int milliseconds) override {
        waited_ += milliseconds;
        pump(QEventLoop::AllEvents);
    }

    std::function<void()> onPump;
    int pumps() const { return pumps_; }
    // The milliseconds that waitForEvents was asked to wait, added up.
    long long waited() const { return waited_; }

private:
    void pump(QEventLoop::ProcessEventsFlags flags) {
        ++pumps_;
        if (onPump)
            onPump();
        QCoreApplication::processEvents(flags);
    }

    int pumps_ = 0;
    long long waited_ = 0;
};

} // namespace testsupport
