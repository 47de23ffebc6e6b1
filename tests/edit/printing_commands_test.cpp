/*
 * Runs the printing commands of edit::Printing against a recording surface and checks the jobs,
 * pages and text items it collected. A test fills the memo, scripts the boxes in the order they
 * will appear, calls a command and then reads the surface. Cancelled or refused jobs must leave
 * the selection alone, while a printed selection shrinks to its start. The last test runs one text
 * colour through three commands and compares the colour each of them printed.
 */
#include "printing_fixture.h"

using edit::PrintDialog;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;
using testsupport::RecordingPrintSurface;

namespace {

TEST_F(PrintingTest, printSelectedPrintsThePartialLineAndShrinksTheSelection) {
    memo.setPlainText(QStringLiteral("first line\nsecond line"));
    // A line break counts as two positions although the text was set with "\n": "first line" ends
    // at 10 and "second" runs from 12 to 18.
    memo.setSelection(6, 18); // "line\r\nsecond"
    prompts.expect(MessageKind::Confirmation, edit::PrintSelectedQuestion, Buttons::OkCancel,
                   Answer::Ok);
    printing->PrintSelected();
    ASSERT_EQ(surface->jobs().size(), 1u);
    EXPECT_EQ(RecordingPrintSurface::texts(surface->jobs()[0][0]), (QStringList{"line", "second"}));
    // The indexes are job, page and text item, so this is the second line on the only page.
    EXPECT_EQ(surface->jobs()[0][0][1].at, QPoint(0, 52));
    EXPECT_EQ(memo.selection(), (platform::Selection{6, 6}));
    EXPECT_EQ(speedButtonUpdates, 1);
}

TEST_F(PrintingTest, printSelectedWithNothingSelectedSaysSo) {
    memo.setPlainText(QStringLiteral("text"));
    prompts.expect(MessageKind::Information, edit::NoSelectionMessage, Buttons::Ok, Answer::Ok);
    printing->PrintSelected();
    EXPECT_TRUE(surface->jobTitles().isEmpty());
}

TEST_F(PrintingTest, cancelledConfirmationsPrintNothing) {
    memo.setPlainText(QStringLiteral("text"));
    memo.setSelection(0, 2);
    prompts.expect(MessageKind::Confirmation, edit::PrintSelectedQuestion, Buttons::OkCancel,
                   Answer::Cancel);
    // Both questions are queued in advance, so their order must be that of the two calls below.
    prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion, Buttons::OkCancel,
                   Answer::Cancel);
    printing->PrintSelected();
    printing->PrintQuick();
    EXPECT_TRUE(surface->jobTitles().isEmpty());
    EXPECT_EQ(memo.selection(), (platform::Selection{0, 2}));
}

TEST_F(PrintingTest, printSelectedFailureShowsThePrintersErrorAndKeepsTheSelection) {
    surface->failBegin = true;
    memo.setPlainText(QStringLiteral("text"));
    memo.setSelection(0, 2);
    prompts.expect(MessageKind::Confirmation, edit::PrintSelectedQuestion, Buttons::OkCancel,
                   Answer::Ok);
    // The refusal comes only after the question was answered with Ok, so two boxes are expected.
    // The selection shrinks only when the job succeeds.
    prompts.expect(MessageKind::Error, QStringLiteral("The recording printer refused the job."),
                   Buttons::Ok, Answer::Ok);
    printing->PrintSelected();
    EXPECT_EQ(memo.selection(), (platform::Selection{0, 2}));
}

TEST_F(PrintingTest, printQuickFillsThePrintableAreaWrappingAtThePageWidth) {
    surface->page = {200, 120}; // 20 characters a line, 2 lines a page
    // The first line is cut after "fox ", exactly 20 characters with the space. The 25 letters
    // have no space to break at and split into 20 and 5. Four lines at two a page give two pages.
    memo.setPlainText(QStringLiteral("the quick brown fox jumps over\n") +
                      QString(25, QLatin1Char('z')));
    prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion, Buttons::OkCancel,
                   Answer::Ok);
    printing->PrintQuick();
    ASSERT_EQ(surface->jobs().size(), 1u);
    const auto& pages = surface->jobs()[0];
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(RecordingPrintSurface::texts(pages[0]),
              (QStringList{"the quick brown fox ", "jumps over"}));
    EXPECT_EQ(RecordingPrintSurface::texts(pages[1]),
              (QStringList{QString(20, QLatin1Char('z')), QString(5, QLatin1Char('z'))}));
    EXPECT_EQ(pages[1][1].at, QPoint(0, 50));
}

TEST_F(PrintingTest, ejectPageIsAnEmptyJob) {
    printing->EjectPage();
    ASSERT_EQ(surface->jobs().size(), 1u);
    // One page with no text items on it, which differs from a job without pages.
    EXPECT_EQ(surface->jobs()[0], std::vector<RecordingPrintSurface::Page>(1));
}

TEST_F(PrintingTest, ejectPageFailureShowsThePrintersError) {
    surface->failBegin = true;
    prompts.expect(MessageKind::Error, QStringLiteral("The recording printer refused the job."),
                   Buttons::Ok, Answer::Ok);
    printing->EjectPage();
}

// The colour each command prints a text colour in.
struct ColourCase {
    const char* name;
    QColor text;
    bool forceMono;
    // The colours expected from PrintFormatted, PrintSelected and PrintQuick, in that order.
    QColor formatted, selected, quick;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

// PrintingTest is a plain fixture, so the parameter comes in through the second base.
class ColourRule : public PrintingTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ColourRule, inEachCommand) {
    const ColourCase& c = GetParam();
    setTextColor(c.text);
    forceMono = c.forceMono;
    memo.setPlainText(QStringLiteral("text"));
    printing->PrintFormatted(PrintDialog::Skipped);

    // The selection must be set before Print Selected, which otherwise only reports that nothing
    // is selected.
    memo.setSelection(0, 4);
    prompts.expect(MessageKind::Confirmation, edit::PrintSelectedQuestion, Buttons::OkCancel,
                   Answer::Ok);
    printing->PrintSelected();

    prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion, Buttons::OkCancel,
                   Answer::Ok);
    printing->PrintQuick();

    ASSERT_EQ(surface->jobs().size(), 3u);
    // The memo's text is the second item on the formatted page, where the fixture has headerFooter
    // on, and the first in the other two jobs.
    EXPECT_EQ(surface->jobs()[0][0][1].color, c.formatted);
    EXPECT_EQ(surface->jobs()[1][0][0].color, c.selected);
    EXPECT_EQ(surface->jobs()[2][0][0].color, c.quick);
}

// These must stay above colourCases, which copies them while the file's objects are initialised in
// order of definition.
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// Print Quick keeps the screen's colour, but white would print nothing at all, so it too prints
// white as black; it never forces monochrome.
const ColourCase colourCases[] = {
    {"WhitePrintsBlack", white, false, black, black, black},
    {"RedStaysRed", red, false, red, red, red},
    {"ForcedMonochromePrintsRedBlack", red, true, black, black, red},
};

INSTANTIATE_TEST_SUITE_P(Printing, ColourRule, testing::ValuesIn(colourCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
