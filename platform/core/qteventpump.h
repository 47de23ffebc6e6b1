#pragma once

#include "platform/core/eventpump.h"

namespace platform {

// The running application's event loop.
class QtEventPump : public EventPump {
public:
    void processPending() override;
    void processPendingExceptInput() override;
    void waitForEvents(int milliseconds) override;
};

} // namespace platform
