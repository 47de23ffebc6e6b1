/*
 * Checks app::diffLines, which turns two lists of lines into one list marked as same, added or
 * removed. The small cases are written as comma-separated strings: lines() splits them into the
 * input and shown() joins the result back into one string to compare. The last test lowers the
 * limit on the search and checks the plainer result that comes out.
 */
#include "app/linediff.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

// The diff as one string: "+x" added, "-x" removed, " x" the same.
QString shown(const std::vector<DiffLine>& lines) {
    QStringList out;
    for (const DiffLine& line : lines)
        out << QString(line.kind == DiffLine::Kind::Added     ? '+'
                       : line.kind == DiffLine::Kind::Removed ? '-'
                                                              : ' ') +
                   line.text;
    return out.join(',');
}

QStringList lines(const char* text) {
    // Skipping empty parts makes "" a list with no lines, not a list with one empty line, which
    // the two rows with an empty side rely on.
    return QString::fromLatin1(text).split(',', Qt::SkipEmptyParts);
}

TEST(LineDiff, marksWhatEachSideHasAlone) {
    struct Row {
        const char* from;
        const char* to;
        const char* expected;
    };
    // Where lines are replaced, the removed ones come first: "a,x,c" to "a,y,c" gives " a,-x,+y,
    // c". A moved line has no mark of its own and shows as removed in one place and added in the
    // other.
    for (const Row& row : {
             Row{"a,b,c", "a,b,c", " a, b, c"},
             Row{"", "a,b", "+a,+b"},
             Row{"a,b", "", "-a,-b"},
             Row{"a,c", "a,b,c", " a,+b, c"},
             Row{"a,b,c", "a,c", " a,-b, c"},
             Row{"a,x,c", "a,y,c", " a,-x,+y, c"},
             Row{"a,b,c,d", "b,c,e", "-a, b, c,-d,+e"},
             Row{"x,a,b", "a,b,x", "-x, a, b,+x"},
             Row{"a,a,b", "a,b,b", " a,-a,+b, b"},
         }) {
        EXPECT_EQ(shown(diffLines(lines(row.from), lines(row.to))), row.expected)
            << row.from << " -> " << row.to;
    }
}

TEST(LineDiff, aDifferenceTooLargeToTraceShowsTheMiddleWhole) {
    QStringList from{"head"};
    QStringList to{"head"};
    for (int i = 0; i < 50; ++i) {
        from << QString("old %1").arg(i);
        to << QString("new %1").arg(i);
    }
    from << "tail";
    to << "tail";
    const std::vector<DiffLine> traced = diffLines(from, to);
    // The 50 old and 50 new lines need 100 edits, far over the limit of 10 passed here.
    const std::vector<DiffLine> capped = diffLines(from, to, 10);
    for (const auto& result : {traced, capped}) {
        // "head", 50 removed, 50 added and "tail" make 102.
        ASSERT_EQ(result.size(), 102u);
        EXPECT_EQ(result.front(), (DiffLine{DiffLine::Kind::Same, "head"}));
        EXPECT_EQ(result.back(), (DiffLine{DiffLine::Kind::Same, "tail"}));
        EXPECT_EQ(std::count_if(result.begin(), result.end(),
                                [](const DiffLine& l) { return l.kind == DiffLine::Kind::Added; }),
                  50);
    }
    // Index 0 is "head", so the removed block fills 1 to 50 and the added block begins at 51.
    EXPECT_EQ(capped[1], (DiffLine{DiffLine::Kind::Removed, "old 0"}));
    EXPECT_EQ(capped[51], (DiffLine{DiffLine::Kind::Added, "new 0"}));
}

} // namespace
