/*
 * Runs formatted printing and its preview against a recording surface, so that what would reach
 * paper can be compared as text and coordinates. A test fills the memo, queues the answers the
 * dialog and message boxes will give, runs the command and then reads the recorded jobs. The memo,
 * surface, prompts, dialogs, event pump and abort window come from the fixture and are shared with
 * the printing object, so answers must be queued before the command that uses them. The event pump
 * hook lets a test act while a job is still open. The page counts rest on 54 lines fitting one
 * page.
 */
#include "printing_fixture.h"

#include <QPrinter>
#include <QPushButton>

using edit::PrintDialog;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;
using testsupport::RecordingPrintSurface;

namespace {

// Relies on the footer being the last text drawn on a page. With header and footer switched off
// this would return the last body line instead, and a page with nothing drawn would break back().
QStringList footers(const std::vector<RecordingPrintSurface::Page>& pages) {
    QStringList out;
    for (const auto& page : pages)
        out.append(page.back().text);
    return out;
}

TEST_F(PrintingTest, blankTextPrintsNothingAndSaysSo) {
    // Spaces, a tab and line breaks only. No print dialog is scripted, because the message has to
    // come instead of it.
    memo.setPlainText(QStringLiteral("   \n\t\n  "));
    prompts.expect(MessageKind::Information, edit::NoTextToPrintMessage, Buttons::Ok, Answer::Ok);
    printing->PrintFormatted(PrintDialog::Shown);
    EXPECT_TRUE(surface->jobTitles().isEmpty());
}

TEST_F(PrintingTest, copiesFollowOneAnotherEachNumberedFromOne) {
    memo.setPlainText(numberedText(120));
    QPrinter* shown = nullptr;
    dialogs.expectPrint(true, [&shown](QPrinter& p) {
        EXPECT_EQ(p.copyCount(), 1) << "the dialog offers one copy";
        p.setCopyCount(2);
        // The address is read again after PrintFormatted has returned, so the dialog must be
        // handed a printer that outlives the call, not a temporary copy.
        shown = &p;
    });
    printing->PrintFormatted(PrintDialog::Shown);

    ASSERT_EQ(surface->jobs().size(), 1u);
    const auto& pages = surface->jobs().front();
    // 120 lines at 54 a page give 54 + 54 + 12, so three pages. Both copies lie in one job, whole
    // copy after whole copy, and the total stays 3 rather than 6.
    EXPECT_EQ(footers(pages), (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3",
                                           "Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
    EXPECT_EQ(surface->jobTitles(), QStringList{"Quelm97"});
    // Header, 54 lines, footer; the second copy starts again at the first line.
    EXPECT_EQ(pages[0].front(), (testsupport::DrawnText{{1105, 72}, title, Qt::black}));
    EXPECT_EQ(pages[0][1].text, QStringLiteral("line 1"));
    EXPECT_EQ(pages[0][1].at, QPoint(141, 216));
    EXPECT_EQ(pages[0].size(), 56u);
    // The third page holds the remaining 12 lines plus header and footer, which makes 14 texts.
    EXPECT_EQ(pages[2].size(), 14u);
    // Index 3 is the first page of the second copy.
    EXPECT_EQ(pages[3][1].text, QStringLiteral("line 1"));
    EXPECT_EQ(pages[5].back().at, QPoint(1150, 3006));
    // The driver is never asked for copies of its own.
    EXPECT_EQ(shown->copyCount(), 1);
    EXPECT_TRUE(abortPrint.isHidden());
}

// The copies stay collated when reversed: 3, 2, 1, 3, 2, 1 and not 3, 3, 2, 2, 1, 1.
TEST_F(PrintingTest, reverseOrderPrintsEachCopyFromItsLastPage) {
    memo.setPlainText(numberedText(120));
    dialogs.expectPrint(true, [](QPrinter& p) {
        p.setCopyCount(2);
        p.setPageOrder(QPrinter::LastPageFirst);
    });
    printing->PrintFormatted(PrintDialog::Shown);
    ASSERT_EQ(surface->jobs().size(), 1u);
    EXPECT_EQ(footers(surface->jobs().front()),
              (QStringList{"Page 3 of 3", "Page 2 of 3", "Page 1 of 3", "Page 3 of 3",
                           "Page 2 of 3", "Page 1 of 3"}));
}

TEST_F(PrintingTest, pagesFromToInThePrintDialogPrintOnlyThosePages) {
    memo.setPlainText(numberedText(120));
    const struct {
        const char* name;
        int from, to;
        QPrinter::PageOrder order;
        // The footers keep the numbering and total of the whole text even when only some pages
        // print. A range that runs past the end is cut to the last page, so 2 to 9 prints pages 2
        // and 3.
        QStringList printed;
    } rows[] = {
        {"the middle page", 2, 2, QPrinter::FirstPageFirst, {"Page 2 of 3"}},
        {"to past the end", 2, 9, QPrinter::FirstPageFirst, {"Page 2 of 3", "Page 3 of 3"}},
        {"reversed", 1, 2, QPrinter::LastPageFirst, {"Page 2 of 3", "Page 1 of 3"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.expectPrint(true, [&row](QPrinter& p) {
            p.setPrintRange(QPrinter::PageRange);
            p.setFromTo(row.from, row.to);
            p.setPageOrder(row.order);
        });
        printing->PrintFormatted(PrintDialog::Shown);
        // Jobs pile up on the one surface over the rows, so the current row's pages are in the
        // last job.
        EXPECT_EQ(footers(surface->jobs().back()), row.printed);
    }
    // The toolbar's Print shows no dialog: the whole text, whatever the dialog chose last.
    printing->printer().setPageOrder(QPrinter::FirstPageFirst);
    // The last row left the range at pages 1 to 2. All three pages are still expected, so a print
    // without the dialog must not use that range. Only the page order was put back by hand above.
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_EQ(footers(surface->jobs().back()),
              (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
}

TEST_F(PrintingTest, toolbarPrintShowsNoDialogAndPrintsOneCopy) {
    // 60 lines split into 54 and 6, hence two pages.
    memo.setPlainText(numberedText(60));
    printing->PrintFormatted(PrintDialog::Skipped);
    ASSERT_EQ(surface->jobs().size(), 1u);
    EXPECT_EQ(footers(surface->jobs().front()), (QStringList{"Page 1 of 2", "Page 2 of 2"}));
    EXPECT_TRUE(dialogs.log().empty());
}

TEST_F(PrintingTest, cancelInThePrintDialogEndsQuietly) {
    memo.setPlainText(numberedText(3));
    dialogs.expectPrint(false);
    printing->PrintFormatted(PrintDialog::Shown);
    EXPECT_TRUE(surface->jobTitles().isEmpty());
    EXPECT_TRUE(prompts.log().empty());
}

TEST_F(PrintingTest, withoutTitleAndPageNumbersOnlyTheLinesPrint) {
    headerFooter = false;
    // Covers leading spaces, an inner tab, trailing spaces and a final line break in one text.
    // With header and footer off, the page's texts are the body lines alone.
    memo.setPlainText(QStringLiteral("  indented\tand tabbed  \r\nlast\r\n"));
    printing->PrintFormatted(PrintDialog::Skipped);
    ASSERT_EQ(surface->jobs().size(), 1u);
    // Leading spaces stay, the tab is one space, the final line break adds no line.
    EXPECT_EQ(RecordingPrintSurface::texts(surface->jobs()[0][0]),
              (QStringList{"  indented and tabbed", "last"}));
}

TEST_F(PrintingTest, untitledTextPrintsAnEmptyHeader) {
    title.clear();
    memo.setPlainText(QStringLiteral("a"));
    printing->PrintFormatted(PrintDialog::Skipped);
    ASSERT_EQ(surface->jobs().size(), 1u);
    // The header is still drawn as an empty text, so the body line stays at index 1 and code that
    // counts texts on a page need not treat untitled text differently.
    EXPECT_EQ(RecordingPrintSurface::texts(surface->jobs()[0][0]),
              (QStringList{"", "a", "Page 1 of 1"}));
}

TEST_F(PrintingTest, wrappedLinesPrintAsTheControlShowsThem) {
    memo.setWordWrap(true);
    memo.resize(200, 400);
    memo.setPlainText(QString(40, QLatin1Char('w')) + QStringLiteral(" ") +
                      QString(40, QLatin1Char('w')));
    printing->PrintFormatted(PrintDialog::Skipped);
    ASSERT_EQ(surface->jobs().size(), 1u);
    const QStringList texts = RecordingPrintSurface::texts(surface->jobs()[0][0]);
    // Header and footer account for two texts, so more than three means at least two body lines.
    EXPECT_GT(texts.size(), 3) << "one paragraph, several wrapped lines";
    // The lines are joined first because a run of 40 letters may itself be broken over several
    // lines. Joined without a separator, the whole run has to reappear, which shows that wrapping
    // lost no character.
    EXPECT_TRUE(texts.join(QString()).contains(QString(40, QLatin1Char('w'))));
}

TEST_F(PrintingTest, cancelDuringPageTwoDropsTheJobAfterThatPage) {
    // Five full pages, so that plenty is left to print when the cancel arrives during page 2.
    memo.setPlainText(numberedText(5 * 54));
    bool visibleWhilePrinting = false;
    events.onPump = [&] {
        // The click waits for an open job with exactly two pages begun and the window visible. An
        // earlier pump call would cancel at another page and change the count checked below.
        if (surface->jobOpen() && surface->pages().size() == 2 && abortPrint.isVisible()) {
            visibleWhilePrinting = true;
            abortPrint.CancelBtn->click();
        }
    };
    prompts.expect(MessageKind::Information, edit::PrintAbortedMessage, Buttons::Ok, Answer::Ok);
    printing->PrintFormatted(PrintDialog::Skipped);

    EXPECT_TRUE(visibleWhilePrinting);
    EXPECT_EQ(surface->aborted(), 1);
    // The click is acted on only after the page has been completed and the next one started, which
    // is why three pages are counted although the cancel came during the second.
    EXPECT_EQ(surface->pagesAtAbort(), 3) << "page 2 was finished, page 3 just begun";
    EXPECT_TRUE(surface->jobs().empty());
    EXPECT_TRUE(abortPrint.isHidden());

    // The hook must go before the second print, or it would cancel that one as well. The second
    // run shows that an abort does not stick: all five pages come out and the aborted flag is
    // false again.
    events.onPump = {};
    printing->PrintFormatted(PrintDialog::Skipped);
    ASSERT_EQ(surface->jobs().size(), 1u);
    EXPECT_EQ(surface->jobs()[0].size(), 5u);
    EXPECT_FALSE(printing->abortedByUser());
}

TEST_F(PrintingTest, printingCommandsArrivingBetweenPagesAreIgnored) {
    memo.setPlainText(numberedText(3 * 54));
    // Gives Print Selected something to print, so that it is turned away because a job is running
    // and not because nothing is selected.
    memo.setSelection(0, 4);
    bool tried = false;
    events.onPump = [&] {
        // std::exchange returns the old value and sets the flag at once, so the commands are tried
        // a single time. The flag is already set if one of them pumps events itself.
        if (!surface->jobOpen() || std::exchange(tried, true))
            return;
        printing->PrintFormatted(PrintDialog::Shown);
        printing->PrintQuick();
        printing->PrintSelected();
        printing->EjectPage();
        printing->PrintSetup();
        printing->PrintPreview();
    };
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_TRUE(tried);
    // No prompt or dialog is scripted for the nested commands. One job with its three pages and
    // one job title show that none of them started printing or disturbed the running job.
    ASSERT_EQ(surface->jobs().size(), 1u);
    EXPECT_EQ(surface->jobs()[0].size(), 3u);
    EXPECT_EQ(surface->jobTitles().size(), 1);
}

TEST_F(PrintingTest, printerFailuresAreAMalfunction) {
    struct Case {
        const char* name;
        std::function<void(RecordingPrintSurface&)> arrange;
    };
    // The three cases fail at different stages: starting the job, moving to page 2, and planning.
    // The last one has 2718 / 5437, just under one half, which rounds to 0 lines per page.
    const Case cases[] = {
        {"BeginRefused", [](RecordingPrintSurface& s) { s.failBegin = true; }},
        {"PageBreakFails", [](RecordingPrintSurface& s) { s.failNewPageTo = 2; }},
        {"NoRoomForALine", [](RecordingPrintSurface& s) { s.lineHeight = 5437; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface for each case keeps one case's failure switches and recorded state out of
        // the next.
        surface = std::make_shared<RecordingPrintSurface>();
        c.arrange(*surface);
        // 100 lines need two pages, so the failing page break is really reached.
        memo.setPlainText(numberedText(100));
        prompts.expect(MessageKind::Warning, edit::PrintMalfunctionMessage, Buttons::Ok,
                       Answer::Ok);
        printing->PrintFormatted(PrintDialog::Skipped);
        // Checked inside the loop, so that a missing message is reported under the case that
        // should have shown it.
        prompts.verify();
        EXPECT_TRUE(surface->jobs().empty());
        EXPECT_FALSE(surface->jobOpen());
        EXPECT_TRUE(abortPrint.isHidden());
    }
}

// Four lines, the second, third and fourth too wide (over 255 characters).
struct WideCase {
    const char* name;
    // One answer for each question expected, in order. The number of answers is therefore also the
    // number of boxes.
    std::vector<Answer> answers;
    bool printed;
};

// GoogleTest finds this by argument lookup in the type's own namespace and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const WideCase& c, std::ostream* os) {
    *os << c.name;
}

class WideLines : public PrintingTest, public testing::WithParamInterface<WideCase> {};

TEST_P(WideLines, questionSequence) {
    const QString wide(256, QLatin1Char('w'));
    memo.setPlainText(QStringList{"short", wide, wide, wide}.join(QStringLiteral("\n")));
    for (const Answer a : GetParam().answers)
        prompts.expect(MessageKind::Warning, edit::WideLinesMessage, Buttons::YesNo, a);
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_EQ(surface->jobs().size(), GetParam().printed ? 1u : 0u);
    if (GetParam().printed) {
        // Index 0 is the header and 1 is "short", so 2 is the first wide line, cut from 256 to 255
        // characters.
        EXPECT_EQ(surface->jobs()[0][0][2].text, wide.left(255)) << "printed lines are cut";
    }
}

// Yes ends the print and No goes on without asking again. Closing the box settles nothing, so the
// question returns at the next wide line. With three wide lines, three closed boxes use up the
// questions and the text prints.
const WideCase wideCases[] = {
    {"YesStopsBeforeAnythingIsSent", {Answer::Yes}, false},
    {"NoAtTheFirstStopsAsking", {Answer::No}, true},
    {"ClosingTheBoxAsksAgainAtTheNextWideLine", {Answer::Closed, Answer::No}, true},
    {"ClosingEveryBoxPrints", {Answer::Closed, Answer::Closed, Answer::Closed}, true},
    {"YesAfterClosingStops", {Answer::Closed, Answer::Yes}, false},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Printing, WideLines, testing::ValuesIn(wideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintingTest, noWideLineQuestionInLandscapeOrWithWordWrap) {
    // At 300 characters the line is over the 255 limit on any paper, so it is the orientation, and
    // later the word wrap, that keeps the question away.
    const QString wide(300, QLatin1Char('w'));
    memo.setPlainText(wide);
    surface->pageOrientation = platform::PageOrientation::Landscape;
    surface->page = {3150, 2400};
    printing->PrintFormatted(PrintDialog::Skipped);
    surface->pageOrientation = platform::PageOrientation::Portrait;
    surface->page = {2400, 3150};
    memo.setWordWrap(true);
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_EQ(surface->jobs().size(), 2u);
}

TEST_F(PrintingTest, aLineWiderThanTheLimitIsAskedAbout) {
    // At 10 pixels a character, 219 characters are 2190 pixels, exactly the limit and still
    // allowed, while 220 are 2200 and too wide. Only one question is scripted.
    memo.setPlainText(QString(219, QLatin1Char('x')) + QStringLiteral("\n") +
                      QString(220, QLatin1Char('x')));
    prompts.expect(MessageKind::Warning, edit::WideLinesMessage, Buttons::YesNo, Answer::Yes);
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_TRUE(surface->jobs().empty());
}

TEST_F(PrintingTest, previewShowsThePagesPrintWouldPrint) {
    memo.setPlainText(numberedText(120));
    printing->PrintFormatted(PrintDialog::Skipped);
    dialogs.expectPrintPreview();
    printing->PrintPreview();
    ASSERT_EQ(surface->jobs().size(), 2u);
    // The preview draws through the same recording surface, so its pages can be compared with the
    // printed ones text by text and position by position.
    EXPECT_EQ(surface->jobs()[1], surface->jobs()[0]);
}

TEST_F(PrintingTest, printInThePreviewIsPrintWithItsCopiesProgressAndQuestion) {
    const QString wide(256, QLatin1Char('w'));
    memo.setPlainText(numberedText(120) + QStringLiteral("\n") + wide);
    dialogs.expectPrintPreview(true);
    prompts.expect(MessageKind::Warning, edit::WideLinesMessage, Buttons::YesNo, Answer::No);
    dialogs.expectPrint(true, [](QPrinter& p) { p.setCopyCount(2); });
    bool progressShown = false;
    // The value latches: the window is hidden again by the end, so a single sighting during any
    // pump call has to be remembered.
    events.onPump = [&] { progressShown = progressShown || abortPrint.isVisible(); };
    printing->PrintPreview();
    dialogs.verify();
    ASSERT_EQ(surface->jobs().size(), 2u) << "the preview's pages, then the job";
    // The 121 lines fill three pages, so the preview records three and the job six. The preview
    // itself ignores the copy count.
    EXPECT_EQ(surface->jobs()[1].size(), 2 * surface->jobs()[0].size()) << "two copies";
    EXPECT_TRUE(progressShown);
}

} // namespace
