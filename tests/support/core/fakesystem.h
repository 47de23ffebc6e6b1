#pragma once

#include "platform/core/system.h"

namespace testsupport {

// A machine with fixed, settable facts. Every tickCount() read moves the clock on by tickStep()
// (1 ms unless set), so a busy wait on the tick count ends; setTickStep(0) freezes it.
class FakeSystem : public platform::System {
public:
    int startShowState() const override { return showState_; }
    QSize screenSize() const override { return screenSize_; }
    void beep() override { ++beeps_; }
    qint64 tickCount() const override;
    QString windowsDirectory() const override { return windowsDirectory_; }
    QString executablePath() const override { return executablePath_; }
    QDateTime now() const override { return now_; }
    QString dateSeparator() const override { return dateSeparator_; }
    QString timeSeparator() const override { return timeSeparator_; }

    void setStartShowState(int state) { showState_ = state; }
    void setScreenSize(QSize size) { screenSize_ = size; }
    void setTickCount(qint64 ticks) { ticks_ = ticks; }
    void advanceTicks(qint64 ms) { ticks_ += ms; }
    void setTickStep(qint64 ms) { tickStep_ = ms; }
    qint64 tickStep() const { return tickStep_; }
    void setWindowsDirectory(const QString& dir) { windowsDirectory_ = dir; }
    void setExecutablePath(const QString& path) { executablePath_ = path; }
    void setNow(const QDateTime& now) { now_ = now; }
    void setSeparators(const QString& date, const QString& time);

    int beeps() const { return beeps_; }

private:
    int showState_ = platform::ShowNormal;
    QSize screenSize_{1024, 768};
    mutable qint64 ticks_ = 100000;
    qint64 tickStep_ = 1;
    QString windowsDirectory_ = "/";
    QString executablePath_ = "/opt/quelm97/quelm97";
    // 7 July 1997, 15:05: the example date of the clock panel.
    QDateTime now_{QDate(1997, 7, 7), QTime(15, 5)};
    QString dateSeparator_ = "/";
    QString timeSeparator_ = ":";
    int beeps_ = 0;
};

} // namespace testsupport
