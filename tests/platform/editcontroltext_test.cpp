/*
 * Checks two text helpers with tables of small inputs: one turns line breaks into line feeds, the
 * other tells whether a run without spaces or line breaks exceeds a limit. A failure prints the
 * name of its row.
 */
#include "platform/editcontroltext.h"

#include <gtest/gtest.h>

namespace {

// CR LF is one break, but a CR without a following LF counts by itself: "\r\r\n" gives two line
// feeds, and so does "\n\r".
TEST(NormalizeLineBreaks, EveryBreakFormBecomesOneLineFeed) {
    const struct {
        const char* name;
        QString text;
        QString normalized;
    } cases[] = {
        {"crLf", "a\r\nb\r\n", "a\nb\n"},
        {"loneCrAndCrCrLf", "a\rb\r\r\nc", "a\nb\n\nc"},
        {"crLastOfTheText", "ab\r", "ab\n"},
        {"separators", QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator,
         "a\nb\n"},
        {"lfCrIsTwoBreaks", "a\n\rb", "a\n\nb"},
        {"noBreaks", "abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::normalizeLineBreaks(c.text), c.normalized) << c.name;
}

// Equal content is not enough here, as isSharedWith needs both strings to use the same buffer.
TEST(NormalizeLineBreaks, ATextWithOnlyLineFeedsIsHandedBackUncopied) {
    const QString text = QString("line\n").repeated(1000);
    EXPECT_TRUE(platform::normalizeLineBreaks(text).isSharedWith(text));
}

// The limit itself is allowed: with 10, a run of 10 gives false and one of 11 gives true.
TEST(HasUnbrokenRunLongerThan, FindsARunWhereverItLies) {
    const QString word(12, 'x');
    const struct {
        const char* name;
        QString text;
        bool longer;
    } cases[] = {
        {"exactlyTheLimit", QString(10, 'x'), false},
        {"oneOverAtTheStart", QString(11, 'x') + " a", true},
        {"oneOverAtTheEnd", QString(30, ' ') + QString(11, 'x'), true},
        {"acrossTheProbes", "a b " + QString(11, 'x') + " c", true},
        {"manyShortWords", QString("abcdefghij ").repeated(100), false},
        {"lineBreaksEndRuns", QString("abcdefghij\nabcdefghij\r\n").repeated(5), false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::hasUnbrokenRunLongerThan(c.text, 10), c.longer) << c.name;
}

} // namespace
