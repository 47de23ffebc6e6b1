/*
 * Matches the name by prefix, so "wayland-egl" loses both permissions too, while other names keep
 * the true defaults.
 */
#include "platform/windowsystem.h"

#include <QGuiApplication>

namespace platform {

WindowRules windowRulesOf(QStringView platformName) {
    if (platformName.startsWith(u"wayland"))
        return {.placesWindows = false, .activatesWindows = false};
    return {};
}

WindowRules windowRules() {
    return windowRulesOf(QGuiApplication::platformName());
}

} // namespace platform
