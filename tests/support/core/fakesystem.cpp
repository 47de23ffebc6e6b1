/*
 * Holds the clock read and the separator setter of the fake machine.
 */
#include "support/core/fakesystem.h"

namespace testsupport {

// Returns the value before stepping: from 100000 with step 1, two reads give 100000 and 100001.
qint64 FakeSystem::tickCount() const {
    const qint64 now = ticks_;
    ticks_ += tickStep_;
    return now;
}

void FakeSystem::setSeparators(const QString& date, const QString& time) {
    dateSeparator_ = date;
    timeSeparator_ = time;
}

} // namespace testsupport
