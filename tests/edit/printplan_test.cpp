/*
 * Checks the page layout arithmetic of edit::makePrintPlan and the small text and colour rules
 * beside it, with no printer involved. The table of PlanCase rows runs through one parameterized
 * test that compares units, margins, page counts and the position of every header, footer and
 * line. Text width comes from tenPerChar, a fixed 10 pixels per character, which makes each
 * expected number easy to recompute by hand. The remaining tests cover plans without header and
 * footer, a line too tall for the page, rounding, line preparation, wide lines, colours and blank
 * text.
 */
#include "edit/printplan.h"

#include <gtest/gtest.h>

using edit::makePrintPlan;
using edit::PlanRequest;
using edit::PrintPlan;
using platform::PageOrientation;

namespace {

// Every character prints 10 pixels wide.
int tenPerChar(const QString& text) {
    return int(text.size()) * 10;
}

QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines;
}

// The first members are the input and the rest the expected plan. Rows are filled by position, so
// a member added or moved here shifts the meaning of every number in planCases.
struct PlanCase {
    const char* name;
    QSize page;
    PageOrientation orientation;
    int lineHeight;
    int lines;
    QString title;
    // Expected.
    int VU, HU, Q, X, footerTop, bodyHeight, wideLineLimit;
    int linesPerPage, pageCount, linesOnLastPage, headerLeft;
};

// GoogleTest finds this overload by the argument's type and shows the row's name in failure
// messages instead of a dump of its bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

// Has to stay above planCases: globals of one file are initialized in order of definition, and the
// rows copy this string.
const QString path = QStringLiteral("/home/ann/notes.txt"); // 19 characters

// The first row by hand: 3150 / 11 rounds to VU 286, a quarter of that, 71.5, to Q 72, and X is
// half of HU. The footer is at 3150 - 2 x 72 = 3006 and the body is 3006 - 4 x 72 = 2718 high.
// 2718 / 50 rounds to 54 lines, so 120 lines make pages of 54, 54 and 12. The title is 190 wide
// and starts at (2400 - 190) / 2 = 1105. Line heights 604 and 1812 give exactly 4.5 and 1.5 lines
// per page, which become 4 and 2. In landscape 39.6 lines round up to 40, slightly more than the
// body holds.
const PlanCase planCases[] = {
    {"LetterWorkedExample",
     {2400, 3150},
     PageOrientation::Portrait,
     50,
     120,
     path,
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     54,
     3,
     12,
     1105},
    {"ExactlyOnePageOfLines",
     {2400, 3150},
     PageOrientation::Portrait,
     50,
     54,
     path,
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     54,
     1,
     54,
     1105},
    {"OneLineMoreMakesTwoPages",
     {2400, 3150},
     PageOrientation::Portrait,
     50,
     55,
     path,
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     54,
     2,
     1,
     1105},
    {"Landscape",
     {3150, 2400},
     PageOrientation::Landscape,
     50,
     100,
     path,
     282,
     286,
     70,
     143,
     2260,
     1980,
     2934,
     40,
     3,
     20,
     1480},
    {"HalfLinesPerPageRoundsToEvenBelow",
     {2400, 3150},
     PageOrientation::Portrait,
     604,
     9,
     path,
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     4,
     3,
     1,
     1105},
    {"HalfLinesPerPageRoundsToEvenAbove",
     {2400, 3150},
     PageOrientation::Portrait,
     1812,
     3,
     path,
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     2,
     2,
     1,
     1105},
    {"TitleWiderThanThePageStartsLeftOfIt",
     {2400, 3150},
     PageOrientation::Portrait,
     50,
     1,
     QString(301, QLatin1Char('T')),
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     54,
     1,
     1,
     -305},
    {"UntitledHeaderIsCentredAndEmpty",
     {2400, 3150},
     PageOrientation::Portrait,
     50,
     1,
     QString(),
     286,
     282,
     72,
     141,
     3006,
     2718,
     2190,
     54,
     1,
     1,
     1200},
};

class PlanTable : public testing::TestWithParam<PlanCase> {};

// Recomputes every position from the row, so a failure points at the part that moved. The size
// check is an ASSERT because the loop below indexes the pages.
TEST_P(PlanTable, placesEveryPartOfEveryPage) {
    const PlanCase& c = GetParam();
    PlanRequest request;
    request.page = c.page;
    request.orientation = c.orientation;
    request.lineHeight = c.lineHeight;
    request.textWidth = tenPerChar;
    request.lines = numberedLines(c.lines);
    request.title = c.title;
    const PrintPlan plan = makePrintPlan(request);

    EXPECT_EQ(plan.layout.units.VU, c.VU);
    EXPECT_EQ(plan.layout.units.HU, c.HU);
    EXPECT_EQ(plan.layout.Q, c.Q);
    EXPECT_EQ(plan.layout.X, c.X);
    EXPECT_EQ(plan.layout.headerTop, c.Q);
    EXPECT_EQ(plan.layout.firstLineTop, 3 * c.Q);
    EXPECT_EQ(plan.layout.footerTop, c.footerTop);
    EXPECT_EQ(plan.layout.bodyHeight, c.bodyHeight);
    EXPECT_EQ(plan.layout.wideLineLimit, c.wideLineLimit);
    EXPECT_EQ(plan.linesPerPage, c.linesPerPage);
    EXPECT_EQ(plan.pageCount, c.pageCount);
    ASSERT_EQ(int(plan.pages.size()), c.pageCount);
    EXPECT_EQ(int(plan.pages.back().lines.size()), c.linesOnLastPage);

    // The footer is centred by its template "Page  of  ", 100 pixels wide here.
    const int footerLeft = (c.page.width() - 100) / 2;
    int printed = 0;
    for (int p = 0; p < c.pageCount; ++p) {
        const edit::PlannedPage& page = plan.pages[p];
        // Header and footer are optional and are dereferenced below, so the test has to stop here
        // if one is absent.
        ASSERT_TRUE(page.header && page.footer);
        EXPECT_EQ(*page.header, (edit::PlacedText{{c.headerLeft, c.Q}, c.title}));
        EXPECT_EQ(*page.footer,
                  (edit::PlacedText{{footerLeft, c.footerTop},
                                    QStringLiteral("Page %1 of %2").arg(p + 1).arg(c.pageCount)}));
        for (size_t i = 0; i < page.lines.size(); ++i) {
            ++printed;
            EXPECT_EQ(page.lines[i], (edit::PlacedText{{c.X, 3 * c.Q + int(i) * c.lineHeight},
                                                       QStringLiteral("line %1").arg(printed)}));
        }
    }
    EXPECT_EQ(printed, c.lines);
}

// The row name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, PlanTable, testing::ValuesIn(planCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPlan, withoutTitleAndPageNumbersTheBodyStaysWhereItIs) {
    PlanRequest request{
        {2400, 3150}, PageOrientation::Portrait, 50, tenPerChar, numberedLines(60), path, false};
    const PrintPlan plan = makePrintPlan(request);
    ASSERT_EQ(plan.pages.size(), 2u);
    for (const edit::PlannedPage& page : plan.pages) {
        EXPECT_FALSE(page.header);
        EXPECT_FALSE(page.footer);
        // The same X and 3 x Q as in the table's portrait rows, 141 and 3 x 72.
        EXPECT_EQ(page.lines.front().at, QPoint(141, 216));
    }
}

TEST(PrintPlan, aLineTallerThanTwiceTheBodyLeavesNoRoomForAnyLine) {
    PlanRequest request{
        {2400, 3150}, PageOrientation::Portrait, 5437, tenPerChar, numberedLines(3), path, true};
    const PrintPlan plan = makePrintPlan(request);
    // 2718 / 5437 is just under one half and rounds to 0. With no line per page there is no page
    // count to divide out, and the plan has to come back empty.
    EXPECT_EQ(plan.linesPerPage, 0);
    EXPECT_TRUE(plan.pages.empty());
}

TEST(PrintPlan, roundsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(edit::roundHalfEven(1, 2), 0);
    EXPECT_EQ(edit::roundHalfEven(3, 2), 2);
    EXPECT_EQ(edit::roundHalfEven(5, 2), 2);
    // -1.5 lies between -2 and -1, and -2 is the even one.
    EXPECT_EQ(edit::roundHalfEven(-3, 2), -2);
    EXPECT_EQ(edit::roundHalfEven(2718, 50), 54);
    EXPECT_EQ(edit::roundHalfEven(3150, 11), 286);
}

TEST(PrintPlan, linesArePreparedForPrinting) {
    // Leading spaces stay, an inner tab becomes one space, and blanks at the end go, the carriage
    // return included.
    EXPECT_EQ(edit::preparedLine(QStringLiteral("  a\tb \t\r")), QStringLiteral("  a b"));
    const QString long256 = QString(250, QLatin1Char('x')) + QStringLiteral("abcdefgh");
    EXPECT_EQ(edit::preparedLine(long256), long256.left(255));
    // The cut comes first: spaces that end up last are removed after it.
    EXPECT_EQ(edit::preparedLine(QString(254, QLatin1Char('x')) + QStringLiteral("  yz")),
              QString(254, QLatin1Char('x')));
    // One space per tab, with no tab stops, and nothing is trimmed.
    EXPECT_EQ(edit::TabsToSpaces(QStringLiteral("\t\ta\t")), QStringLiteral("  a "));
}

TEST(PrintPlan, wideLinesAreOverTheLimitOrOver255Characters) {
    // 219 characters are exactly 2190 pixels wide, which still fits; the limit itself is not wide.
    EXPECT_FALSE(edit::isWideLine(QString(219, QLatin1Char('x')), 2190, tenPerChar));
    EXPECT_TRUE(edit::isWideLine(QString(220, QLatin1Char('x')), 2190, tenPerChar));
    // Trailing blanks do not count towards the width, but do count towards the 255.
    EXPECT_FALSE(edit::isWideLine(QString(10, QLatin1Char('x')) + QString(200, QLatin1Char(' ')),
                                  2190, tenPerChar));
    // The width limit is out of reach here, so only the character count can make this line wide.
    EXPECT_TRUE(edit::isWideLine(QString(256, QLatin1Char(' ')), 1000000, tenPerChar));
}

TEST(PrintPlan, colourRule) {
    const QColor red(255, 0, 0);
    // Only exact white turns black by itself; one step away, as in the last check, the colour is
    // kept. With the flag set, every colour tried here prints black.
    EXPECT_EQ(edit::printColor(Qt::white, false), QColor(Qt::black));
    EXPECT_EQ(edit::printColor(red, false), red);
    EXPECT_EQ(edit::printColor(red, true), QColor(Qt::black));
    EXPECT_EQ(edit::printColor(Qt::black, true), QColor(Qt::black));
    EXPECT_EQ(edit::printColor(QColor(254, 255, 255), false), QColor(254, 255, 255));
}

TEST(PrintPlan, blankTextIsOnlySpacesAndControlCharacters) {
    EXPECT_TRUE(edit::isBlank(QStringLiteral(" \r\n\t \r\n")));
    EXPECT_FALSE(edit::isBlank(QStringLiteral(" \r\n.")));
}

} // namespace
