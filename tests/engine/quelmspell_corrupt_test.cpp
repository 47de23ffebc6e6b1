#include "engine/dictionary_fixture.h"
#include "engine/quelmspell_fixture.h"

#include <QFile>

using namespace quelmspelltest;

namespace {

// A dictionary whose Child links loop passed -l, which only looks words up, while -a, whose
// suggestions walk further, called it corrupt. Both now call it corrupt at the first word that
// meets the loop.
TEST(QuelmSpellCorrupt, ListAndPipeRejectADictionaryWithACycleAlike) {
    QTemporaryDir folder;
    const QString dictionary = folder.filePath(QStringLiteral("CYCLE.DCT"));
    QFile file(dictionary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dictionarytest::rawDictionary(
        {{2, false, true, 'a'}, {1, false, true, 'b'}})); // a -> b -> back to the root list
    file.close();
    for (const char* mode : {"-l", "-a"}) {
        SCOPED_TRACE(mode);
        const ToolRun result =
            runTool(QStringLiteral("quelm-spell"),
                    {QString::fromLatin1(mode), QStringLiteral("-d"), dictionary,
                     QStringLiteral("-p"), folder.filePath(QStringLiteral("USERDCT.TXT"))},
                    "ababab\n", folder.path());
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.contains(dictionary + QStringLiteral(": Dictionary Corrupt.")))
            << result.err.toStdString();
    }
}

} // namespace
