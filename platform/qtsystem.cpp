/*
 * Answers questions about the session from Qt, the C++ clock or the Windows API, asking anew on
 * each call. It keeps no state, so the calls need no order.
 */
#include "platform/qtsystem.h"

#include "platform/core/localeseparators.h"

#include <QApplication>
#include <QScreen>
#include <chrono>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {

int QtSystem::startShowState() const {
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof(info);
    GetStartupInfoW(&info);
    return info.wShowWindow;
#else
    // Desktop launchers on Linux pass no show state; the window manager decides.
    return ShowNormal;
#endif
}

QSize QtSystem::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the pointer is null, and a fixed size stands in.
    return screen ? screen->size() : QSize(1024, 768);
}

void QtSystem::beep() {
    QApplication::beep();
}

qint64 QtSystem::tickCount() const {
    using namespace std::chrono;
    // The steady clock ignores changes to the system time, but its zero point is arbitrary: only
    // differences mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString QtSystem::windowsDirectory() const {
#ifdef Q_OS_WIN
    wchar_t buffer[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(buffer, MAX_PATH);
    // 0 means failure, and a result of MAX_PATH or more means the buffer was too small; both give
    // an empty string.
    return n > 0 && n < MAX_PATH ? QString::fromWCharArray(buffer, int(n)) : QString();
#else
    return QStringLiteral("/");
#endif
}

QString QtSystem::executablePath() const {
    return QCoreApplication::applicationFilePath();
}

QDateTime QtSystem::now() const {
    return QDateTime::currentDateTime();
}

QString QtSystem::dateSeparator() const {
    return dateSeparatorOf(QLocale::system());
}

QString QtSystem::timeSeparator() const {
    return timeSeparatorOf(QLocale::system());
}

} // namespace platform
