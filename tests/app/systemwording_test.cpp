/*
 * Checks each pair in systemWordings(): the Windows text must name Windows or the Registry, its
 * counterpart neither. onThisSystem() keeps the first on Windows, gives the second elsewhere, and
 * passes an ordinary text such as "Save changes?" through unchanged.
 */
#include "app/systemwording.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

TEST(SystemWordingTest, TextsNamingWindowsGetATrueWordingElsewhere) {
    ASSERT_FALSE(systemWordings().empty());
    for (const SystemWording& w : systemWordings()) {
        const QString windows = QString::fromUtf8(w.windows);
        const QString elsewhere = QString::fromUtf8(w.elsewhere);
        EXPECT_TRUE(windows.contains("Windows") || windows.contains("Registry")) << w.windows;
        EXPECT_FALSE(elsewhere.contains("Windows") || elsewhere.contains("Registry"))
            << w.elsewhere;
#ifdef Q_OS_WIN
        EXPECT_EQ(onThisSystem(windows), windows);
#else
        EXPECT_EQ(onThisSystem(windows), elsewhere);
#endif
    }
    EXPECT_EQ(onThisSystem("Save changes?"), "Save changes?");
}

} // namespace
