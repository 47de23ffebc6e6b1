/*
 * Creates three help files in a temporary folder and asks resolveHelpFile for them, also in
 * capitals; it must answer with the name as it stands on disk.
 */
#include "platform/core/helpfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ResolveHelpFile, IsFoundByItsNameInAnyCaseWhateverItBeginsWith) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Not folder.filePath(), which takes ":name" for a resource path.
    const auto in = [&](const char* name) { return folder.path() + '/' + name; };
    // A directory listing by QDir leaves out names with a leading dot unless hidden files are
    // asked for.
    for (const char* name : {"quelm97.hlp", ".Hidden.hlp", ":colon.hlp"}) {
        QFile file(in(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    const struct {
        const char* asked;
        const char* found;
    } rows[] = {
        {"quelm97.hlp", "quelm97.hlp"}, {"QUELM97.HLP", "quelm97.hlp"},
        {".HIDDEN.HLP", ".Hidden.hlp"}, {":COLON.HLP", ":colon.hlp"},
        {"OTHER.HLP", "OTHER.HLP"},
    };
    // OTHER.HLP matches no file, so its path comes back as asked.
    for (const auto& row : rows)
        EXPECT_EQ(platform::resolveHelpFile(in(row.asked)), in(row.found)) << row.asked;
}

} // namespace
