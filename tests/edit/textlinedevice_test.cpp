#include "edit/textlinedevice.h"
#include "support/gui/recordingprintsurface.h"

#include <gtest/gtest.h>

using testsupport::DrawnText;
using testsupport::RecordingPrintSurface;

namespace {

// A page 200 pixels wide and 100 high, characters 10 wide, text 20 high: lines 22 apart, and a
// new page once a line starts below 100 - 2 x 22.
class TextLineDeviceTest : public testing::Test {
protected:
    TextLineDeviceTest() {
        surface.page = {200, 100};
        surface.lineHeight = 20;
    }
    std::vector<RecordingPrintSurface::Page> print(const QString& text) {
        edit::TextLineDevice device(surface);
        EXPECT_TRUE(device.open(QStringLiteral("Quelm97")));
        device.write(text);
        EXPECT_TRUE(device.close());
        return surface.jobs().back();
    }
    RecordingPrintSurface surface;
};

DrawnText at(int x, int y, const char* text) {
    return {{x, y}, QString::fromLatin1(text), QColor()};
}

TEST_F(TextLineDeviceTest, lineBreaksAndCarriageReturns) {
    const auto pages = print(QStringLiteral("ab\r\ncd\r\rx\n"));
    ASSERT_EQ(pages.size(), 1u);
    // CR only ends a run; the next run goes on where the last one stopped.
    EXPECT_EQ(pages[0],
              (RecordingPrintSurface::Page{at(0, 0, "ab"), at(0, 22, "cd"), at(20, 22, "x")}));
}

TEST_F(TextLineDeviceTest, tabMovesToTheNextMultipleOfEightAverageWidths) {
    // T = 80: after "a" x = 10 becomes 80, after "b" x = 90 becomes 160.
    const auto pages = print(QStringLiteral("a\tb\tc"));
    EXPECT_EQ(pages[0],
              (RecordingPrintSurface::Page{at(0, 0, "a"), at(80, 0, "b"), at(160, 0, "c")}));
}

TEST_F(TextLineDeviceTest, tabPastThePageWidthStartsANewLine) {
    const auto pages = print(QStringLiteral("0123456789012345\tz"));
    EXPECT_EQ(pages[0],
              (RecordingPrintSurface::Page{at(0, 0, "0123456789012345"), at(0, 22, "z")}));
}

TEST_F(TextLineDeviceTest, formFeedStartsANewPage) {
    const auto pages = print(QStringLiteral("one\fthree"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1], (RecordingPrintSurface::Page{at(0, 0, "three")}));
}

TEST_F(TextLineDeviceTest, aRunLongerThanThePageGoesOnAtTheNextLine) {
    const auto pages = print(QString(25, QLatin1Char('x')) + QStringLiteral("yz"));
    EXPECT_EQ(pages[0], (RecordingPrintSurface::Page{at(0, 0, "xxxxxxxxxxxxxxxxxxxx"),
                                                     at(0, 22, "xxxxxyz")}));
}

TEST_F(TextLineDeviceTest, linesThatReachThePageBottomGoOnTheNextPage) {
    // y 0, 22, 44; the line at 66 lies below 100 - 2 x 22 = 56 and goes to page 2.
    const auto pages = print(QStringLiteral("1\n2\n3\n4\n5"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0],
              (RecordingPrintSurface::Page{at(0, 0, "1"), at(0, 22, "2"), at(0, 44, "3")}));
    EXPECT_EQ(pages[1], (RecordingPrintSurface::Page{at(0, 0, "4"), at(0, 22, "5")}));
}

TEST_F(TextLineDeviceTest, emptyLinesAdvanceByTheCellHeight) {
    const auto pages = print(QStringLiteral("a\n\nb"));
    EXPECT_EQ(pages[0], (RecordingPrintSurface::Page{at(0, 0, "a"), at(0, 42, "b")}));
}

} // namespace
