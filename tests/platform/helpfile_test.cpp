#include "platform/core/helpfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(HelpFile, IsFoundByItsNameInAnyCaseHiddenOrNot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"quelm97.hlp", ".Hidden.hlp"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    const struct {
        const char* asked;
        const char* found;
    } rows[] = {
        {"quelm97.hlp", "quelm97.hlp"},
        {"QUELM97.HLP", "quelm97.hlp"},
        {".HIDDEN.HLP", ".Hidden.hlp"},
        {"OTHER.HLP", "OTHER.HLP"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(platform::resolveHelpFile(folder.filePath(row.asked)), folder.filePath(row.found))
            << row.asked;
}

} // namespace
