#include "platform/windowsystem.h"

#include <gtest/gtest.h>

namespace {

// Wayland, in each of the plugin's names, lets the compositor alone place and activate windows.
TEST(WindowRulesTest, OnlyWaylandForbidsPlacingAndActivating) {
    const struct {
        const char* platform;
        bool places;
    } cases[] = {
        {"xcb", true},           {"wayland", false},  {"wayland-egl", false},
        {"wayland-brcm", false}, {"offscreen", true}, {"windows", true},
    };
    for (const auto& c : cases) {
        const platform::WindowRules rules =
            platform::windowRulesOf(QString::fromLatin1(c.platform));
        EXPECT_EQ(rules.placesWindows, c.places) << c.platform;
        EXPECT_EQ(rules.activatesWindows, c.places) << c.platform;
    }
}

} // namespace
