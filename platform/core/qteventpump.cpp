#include "platform/core/qteventpump.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

void QtEventPump::processPending() {
    QCoreApplication::processEvents();
}

void QtEventPump::processPendingExceptInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtEventPump::waitForEvents(int milliseconds) {
    // The timer's event bounds the wait; any earlier event ends it sooner.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(milliseconds);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace platform
