/*
 * Checks the page planning by itself, with no printer or widget: a request with page size, line
 * height, a text measuring function and lines goes in, and a plan with the position of every text
 * comes out. Most of the layout is tested by a table whose rows combine a sheet, a text and the
 * expected pages, and one parameterised test compares the whole plan with them. The remaining
 * tests cover header and footer switched off, a line too tall to fit, rounding, line preparation,
 * wide lines, colour and blank text. Every character counts as 10 pixels, so the expected numbers
 * can be worked out by hand.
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

// Counts from 1, which the running counter in the table test relies on to recognise each line.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    return lines;
}

// A page and the layout expected on it, which depends on the page alone.
struct Sheet {
    QSize page;
    PageOrientation orientation;
    // For upright Letter the values fit together as follows: 72 is 286 / 4 = 71.5 rounded to even,
    // footerTop is 3150 - 2 * 72 = 3006, and bodyHeight is 3150 - 6 * 72 = 2718.
    int VU, HU, Q, X, footerTop, bodyHeight, wideLineLimit;
};

// `lines` numbered lines, each `lineHeight` high, under `title`.
struct Text {
    int lineHeight;
    int lines;
    QString title;
};

// What the pages are expected to hold.
struct Pages {
    // headerLeft can be negative, when the title is wider than the page.
    int linesPerPage, pageCount, linesOnLastPage, headerLeft;
};

struct PlanCase {
    const char* name;
    Sheet sheet;
    Text text;
    Pages pages;
};

// Makes GoogleTest show the case name in its messages rather than the bytes of the struct.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

// At 190 pixels wide it is centred from (2400 - 190) / 2 = 1105 upright and (3150 - 190) / 2 =
// 1480 in landscape. It must stay above planCases, which copies it during start-up in order of
// definition.
const QString path = QStringLiteral("/home/ann/notes.txt"); // 19 characters

// Letter paper, 8.5 by 11 inches, at 282 pixels an inch across and 286 down when upright.
const Sheet letterPortrait{.page = {2400, 3150},
                           .orientation = PageOrientation::Portrait,
                           .VU = 286,
                           .HU = 282,
                           .Q = 72,
                           .X = 141,
                           .footerTop = 3006,
                           .bodyHeight = 2718,
                           .wideLineLimit = 2190};
// The paper's two sides change places, so the two units do too. Here 282 / 4 = 70.5 goes down to
// 70, where upright 71.5 went up to 72, because halves round to the even neighbour.
const Sheet letterLandscape{.page = {3150, 2400},
                            .orientation = PageOrientation::Landscape,
                            .VU = 282,
                            .HU = 286,
                            .Q = 70,
                            .X = 143,
                            .footerTop = 2260,
                            .bodyHeight = 1980,
                            .wideLineLimit = 2934};

// Lines per page are bodyHeight / lineHeight, rounded and not cut off: 2718 / 50 = 54.36 gives 54,
// but landscape 1980 / 50 = 39.6 gives 40. The two exact halves are 2718 / 604 = 4.5, which
// becomes 4, and 2718 / 1812 = 1.5, which becomes 2. The title of 301 characters is 3010 wide, so
// it starts at (2400 - 3010) / 2 = -305.
const PlanCase planCases[] = {
    {.name = "LetterWorkedExample",
     .sheet = letterPortrait,
     .text = {.lineHeight = 50, .lines = 120, .title = path},
     .pages = {.linesPerPage = 54, .pageCount = 3, .linesOnLastPage = 12, .headerLeft = 1105}},
    {.name = "ExactlyOnePageOfLines",
     .sheet = letterPortrait,
     .text = {.lineHeight = 50, .lines = 54, .title = path},
     .pages = {.linesPerPage = 54, .pageCount = 1, .linesOnLastPage = 54, .headerLeft = 1105}},
    {.name = "OneLineMoreMakesTwoPages",
     .sheet = letterPortrait,
     .text = {.lineHeight = 50, .lines = 55, .title = path},
     .pages = {.linesPerPage = 54, .pageCount = 2, .linesOnLastPage = 1, .headerLeft = 1105}},
    {.name = "Landscape",
     .sheet = letterLandscape,
     .text = {.lineHeight = 50, .lines = 100, .title = path},
     .pages = {.linesPerPage = 40, .pageCount = 3, .linesOnLastPage = 20, .headerLeft = 1480}},
    {.name = "HalfLinesPerPageRoundsToEvenBelow",
     .sheet = letterPortrait,
     .text = {.lineHeight = 604, .lines = 9, .title = path},
     .pages = {.linesPerPage = 4, .pageCount = 3, .linesOnLastPage = 1, .headerLeft = 1105}},
    {.name = "HalfLinesPerPageRoundsToEvenAbove",
     .sheet = letterPortrait,
     .text = {.lineHeight = 1812, .lines = 3, .title = path},
     .pages = {.linesPerPage = 2, .pageCount = 2, .linesOnLastPage = 1, .headerLeft = 1105}},
    {.name = "TitleWiderThanThePageStartsLeftOfIt",
     .sheet = letterPortrait,
     .text = {.lineHeight = 50, .lines = 1, .title = QString(301, QLatin1Char('T'))},
     .pages = {.linesPerPage = 54, .pageCount = 1, .linesOnLastPage = 1, .headerLeft = -305}},
    {.name = "UntitledHeaderIsCentredAndEmpty",
     .sheet = letterPortrait,
     .text = {.lineHeight = 50, .lines = 1, .title = QString()},
     .pages = {.linesPerPage = 54, .pageCount = 1, .linesOnLastPage = 1, .headerLeft = 1200}},
};

class PlanTable : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanTable, placesEveryPartOfEveryPage) {
    const Sheet& sheet = GetParam().sheet;
    const Text& text = GetParam().text;
    const Pages& expected = GetParam().pages;
    PlanRequest request;
    request.page = sheet.page;
    request.orientation = sheet.orientation;
    request.lineHeight = text.lineHeight;
    request.textWidth = tenPerChar;
    request.lines = numberedLines(text.lines);
    request.title = text.title;
    // A pure calculation from the request, so each row stands on its own and the rows may run in
    // any order.
    const PrintPlan plan = makePrintPlan(request);

    EXPECT_EQ(plan.layout.units.VU, sheet.VU);
    EXPECT_EQ(plan.layout.units.HU, sheet.HU);
    EXPECT_EQ(plan.layout.Q, sheet.Q);
    EXPECT_EQ(plan.layout.X, sheet.X);
    EXPECT_EQ(plan.layout.headerTop, sheet.Q);
    EXPECT_EQ(plan.layout.firstLineTop, 3 * sheet.Q);
    EXPECT_EQ(plan.layout.footerTop, sheet.footerTop);
    EXPECT_EQ(plan.layout.bodyHeight, sheet.bodyHeight);
    EXPECT_EQ(plan.layout.wideLineLimit, sheet.wideLineLimit);
    EXPECT_EQ(plan.linesPerPage, expected.linesPerPage);
    EXPECT_EQ(plan.pageCount, expected.pageCount);
    // Stops the test on a mismatch, because back() and the indexing below need this many pages.
    ASSERT_EQ(int(plan.pages.size()), expected.pageCount);
    EXPECT_EQ(int(plan.pages.back().lines.size()), expected.linesOnLastPage);

    // The footer is centred by its template "Page  of  ", 100 pixels wide here.
    const int footerLeft = (sheet.page.width() - 100) / 2;
    // Runs on across the pages and is not reset, so a line dropped or repeated at a page break
    // shifts every later comparison.
    int printed = 0;
    for (int p = 0; p < expected.pageCount; ++p) {
        const edit::PlannedPage& page = plan.pages[p];
        // Both are optional and are dereferenced below, so the test must stop here if one is
        // absent.
        ASSERT_TRUE(page.header && page.footer);
        EXPECT_EQ(*page.header, (edit::PlacedText{{expected.headerLeft, sheet.Q}, text.title}));
        EXPECT_EQ(
            *page.footer,
            (edit::PlacedText{{footerLeft, sheet.footerTop},
                              QStringLiteral("Page %1 of %2").arg(p + 1).arg(expected.pageCount)}));
        for (size_t i = 0; i < page.lines.size(); ++i) {
            ++printed;
            EXPECT_EQ(page.lines[i],
                      (edit::PlacedText{{sheet.X, 3 * sheet.Q + int(i) * text.lineHeight},
                                        QStringLiteral("line %1").arg(printed)}));
        }
    }
    // Catches lines missing at the very end, which the loop would not notice, as it visits only
    // lines that are there.
    EXPECT_EQ(printed, text.lines);
}

// The row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Pages, PlanTable, testing::ValuesIn(planCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintPlan, withoutTitleAndPageNumbersTheBodyStaysWhereItIs) {
    const PlanRequest request{.page = {2400, 3150},
                              .orientation = PageOrientation::Portrait,
                              .lineHeight = 50,
                              .textWidth = tenPerChar,
                              .lines = numberedLines(60),
                              .title = path,
                              .headerFooter = false};
    const PrintPlan plan = makePrintPlan(request);
    // 60 lines split into 54 and 6, the same as with header and footer.
    ASSERT_EQ(plan.pages.size(), 2u);
    for (const edit::PlannedPage& page : plan.pages) {
        EXPECT_FALSE(page.header);
        EXPECT_FALSE(page.footer);
        // 216 is 3 * 72, so the space of the absent header stays empty and the text does not move
        // up.
        EXPECT_EQ(page.lines.front().at, QPoint(141, 216));
    }
}

TEST(PrintPlan, aLineTallerThanTwiceTheBodyLeavesNoRoomForAnyLine) {
    const PlanRequest request{.page = {2400, 3150},
                              .orientation = PageOrientation::Portrait,
                              .lineHeight = 5437,
                              .textWidth = tenPerChar,
                              .lines = numberedLines(3),
                              .title = path,
                              .headerFooter = true};
    const PrintPlan plan = makePrintPlan(request);
    // 2718 / 5437 is just under one half and rounds to 0. The plan then has no pages at all, which
    // callers must check before they use the first or last one.
    EXPECT_EQ(plan.linesPerPage, 0);
    EXPECT_TRUE(plan.pages.empty());
}

TEST(PrintPlan, roundsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(edit::roundHalfEven(1, 2), 0);
    EXPECT_EQ(edit::roundHalfEven(3, 2), 2);
    EXPECT_EQ(edit::roundHalfEven(5, 2), 2);
    // Negative halves follow the same rule: -1.5 lies between -2 and -1, and -2 is even.
    EXPECT_EQ(edit::roundHalfEven(-3, 2), -2);
    EXPECT_EQ(edit::roundHalfEven(2718, 50), 54);
    EXPECT_EQ(edit::roundHalfEven(3150, 11), 286);
}

TEST(PrintPlan, linesArePreparedForPrinting) {
    // Leading spaces stay, the inner tab becomes one space, and the blanks and carriage return at
    // the end go.
    EXPECT_EQ(edit::preparedLine(QStringLiteral("  a\tb \t\r")), QStringLiteral("  a b"));
    // This text has 258 characters, so the cut leaves the 250 letters x and "abcde".
    const QString long256 = QString(250, QLatin1Char('x')) + QStringLiteral("abcdefgh");
    EXPECT_EQ(edit::preparedLine(long256), long256.left(255));
    // The cut comes first: spaces that end up last are removed after it.
    EXPECT_EQ(edit::preparedLine(QString(254, QLatin1Char('x')) + QStringLiteral("  yz")),
              QString(254, QLatin1Char('x')));
    // One space for each tab, with no tab stops and no trimming.
    EXPECT_EQ(edit::TabsToSpaces(QStringLiteral("\t\ta\t")), QStringLiteral("  a "));
}

TEST(PrintPlan, wideLinesAreOverTheLimitOrOver255Characters) {
    // 219 characters are 2190 pixels, exactly the limit, which still passes. One more makes 2200.
    EXPECT_FALSE(edit::isWideLine(QString(219, QLatin1Char('x')), 2190, tenPerChar));
    EXPECT_TRUE(edit::isWideLine(QString(220, QLatin1Char('x')), 2190, tenPerChar));
    // Trailing blanks do not count towards the width, but do count towards the 255.
    EXPECT_FALSE(edit::isWideLine(QString(10, QLatin1Char('x')) + QString(200, QLatin1Char(' ')),
                                  2190, tenPerChar));
    // The limit is far out of reach here, so only the count of 256 characters can make this line
    // wide.
    EXPECT_TRUE(edit::isWideLine(QString(256, QLatin1Char(' ')), 1000000, tenPerChar));
}

TEST(PrintPlan, colourRule) {
    const QColor red(255, 0, 0);
    // Only exact white is replaced, as it could not be seen on paper. A colour one step away from
    // it, as in the last check, is kept. With the second argument true, red becomes black as well.
    EXPECT_EQ(edit::printColor(Qt::white, false), QColor(Qt::black));
    EXPECT_EQ(edit::printColor(red, false), red);
    EXPECT_EQ(edit::printColor(red, true), QColor(Qt::black));
    EXPECT_EQ(edit::printColor(Qt::black, true), QColor(Qt::black));
    EXPECT_EQ(edit::printColor(QColor(254, 255, 255), false), QColor(254, 255, 255));
}

TEST(PrintPlan, blankTextIsOnlySpacesAndControlCharacters) {
    EXPECT_TRUE(edit::isBlank(QStringLiteral(" \r\n\t \r\n")));
    // A single visible character is enough to make the text worth printing.
    EXPECT_FALSE(edit::isBlank(QStringLiteral(" \r\n.")));
}

} // namespace
