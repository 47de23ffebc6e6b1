#pragma once

namespace platform {

// Lets long operations (loading, the wait after Save, printing, the spell check, the word count)
// dispatch pending events in the middle of their work. Tests replace it to act between pumps.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Dispatches every pending event of the thread, then returns.
    virtual void processPending() = 0;
    // The same, but leaves keys and mouse input queued.
    virtual void processPendingExceptInput() = 0;
    // Sleeps until an event arrives or `milliseconds` have passed, dispatches what came, returns.
    // A wait loop built on it uses no CPU while nothing happens.
    virtual void waitForEvents(int milliseconds) = 0;
};

} // namespace platform
