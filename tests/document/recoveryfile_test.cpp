/*
 * Checks that a recovery record survives encodeRecovery followed by decodeRecovery unchanged,
 * including texts that are not valid Unicode.
 */
#include "document/recoveryfile.h"

#include <gtest/gtest.h>

using namespace document;

namespace {

TEST(RecoveryFile, GivesBackEveryTextExactly) {
    const std::pair<const char*, QString> texts[] = {
        {"empty", ""},
        {"lines", "one\r\ntwo\r\n"},
        {"invalidUtf8Codes", QString("a") + QChar(0xDC80) + QChar(0xDCFF)},
        {"loneHighSurrogate", QString("a") + QChar(0xD800) + "b"},
        {"pairedSurrogates", "\U0001F600"},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        // The path holds a line break and the first time has 6 milliseconds, so a format that
        // split on lines or rounded to seconds would fail the comparison.
        RecoveryRecord record{text,
                              "/notes/a\nb.txt",
                              {TextEncoding::Utf16Be, LineEnds::Cr},
                              int(text.size()),
                              QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)),
                              1234,
                              QDateTime(QDate(2025, 6, 7), QTime(8, 9, 10))};
        EXPECT_EQ(decodeRecovery(encodeRecovery(record)).record, record);
    }
}

} // namespace
