/*
 * Runs each case in two identically prepared windows: one gets a single Replace All call, the
 * other gets single Replace calls until the expected end-of-text box has been answered. The
 * stepwise window is the reference for text, selection, scroll bars, caret rectangle and signal
 * counts. A case supplies the text and starting view, and Window turns it into a shown widget,
 * since scroll positions only mean something after layout. The last test swaps the widget for a
 * fake control so that it can look at the batch depth while replacements and the box happen.
 */
#include "edit/search.h"
#include "platform/memoedit.h"
#include "support/core/fakeeditcontrol.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakesystem.h"
#include "support/core/scriptedprompts.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

// Replace All shows its replacements as one change of the text control; what the user sees
// afterwards must be what pressing Replace once per occurrence leaves: the same text, selection,
// scroll position and change signals.

enum class View { Top, Bottom, Middle };

struct ViewCase {
    const char* name;
    QString text;
    QString findWhat;
    QString replaceWith;
    bool wordWrap = false;
    View view = View::Top;
    // Find Next presses in the Replace dialog before the replacing starts.
    int findsFirst = 0;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

// `lines` lines made by `line(i)`, CR LF between them.
template <typename Line> QString lines(int count, Line line) {
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << line(i);
    // The separator goes between lines only, so the text ends without a break: 300 lines have 299
    // breaks.
    return result.join(QStringLiteral("\r\n"));
}

// Has to be defined above Cases: both are initialized at run time, in order of definition within
// the file, and the table builds its texts from this string.
const QString Filler = QStringLiteral("lorem ipsum dolor sit amet consectetur");

QString needleEvery(int lineCount, int every) {
    return lines(lineCount, [&](int i) {
        return i % every == 0 ? Filler.left(12) + "needle " + Filler.mid(12) : Filler;
    });
}

// Lines far wider than the view, the needle at a different place in each.
QString wideLines() {
    // The words before and after the needle add up to 140, so the lines are equally long while the
    // needle's column runs from 0 to 600 in steps of 100.
    return lines(60, [](int i) {
        const QString word = QStringLiteral("word ");
        return word.repeated(qsizetype(i % 7) * 20) + "needle " + word.repeated(140 - i % 7 * 20);
    });
}

QString paragraphs() {
    // The needle follows one to four copies of the 39-character filler, at column 39, 78, 117 or
    // 156, so with word wrap it falls on different visual lines of its paragraph.
    return lines(150, [](int i) {
        return (Filler + ' ').repeated(i % 4 + 1) + "needle " + (Filler + ' ').repeated(8);
    });
}

// One line of `count` pieces, a needle in each, far wider than the view.
QString oneLongLine(int count, const QString& piece) {
    return piece.repeated(count);
}

// Fields left out keep the defaults of ViewCase: no wrap, view at the top, no searches first. In
// FindTextAcrossLineBreaks each break is part of a hit, so 300 lines with 299 hits collapse into
// one line.
const ViewCase Cases[] = {
    {"ViewAtTheTop_HitsDownToTheEnd", needleEvery(3000, 7), "needle", "pin"},
    {"ViewAtTheEnd_FirstHitAboveIt", needleEvery(3000, 7), "needle", "pin", false, View::Bottom},
    {"ViewInTheMiddle", needleEvery(3000, 7), "needle", "pin", false, View::Middle},
    {"AllHitsOnTheFirstScreen", needleEvery(12, 3), "needle", "pin"},
    {"AfterFindNextInTheMiddle", needleEvery(3000, 7), "needle", "pin", false, View::Top, 150},
    {"ReplacementLongerThanTheHit", needleEvery(3000, 7), "needle", "a much longer stick"},
    {"WordWrap_LongParagraphs", paragraphs(), "needle", "pin", true},
    {"WordWrap_ReplacementWrapsAnotherLine", paragraphs(), "needle",
     "a replacement that is long enough to push words onto the next line", true, View::Middle},
    {"LinesWiderThanTheView", wideLines(), "needle", "pin"},
    {"ReplacementWidensLinesPastTheView", needleEvery(400, 3), "needle", Filler.repeated(3)},
    {"FindTextAcrossLineBreaks", needleEvery(300, 1), "consectetur\r\nlorem", "joined"},
    {"ReplacementAddsLineBreaks", needleEvery(2000, 7), "needle", "pin\r\nand\r\nthread"},
    {"OneLongLine_HitsFarApart", oneLongLine(120, Filler + " needle "), "needle", "pin"},
    {"OneLongLine_HitsWithinTheView", oneLongLine(500, QStringLiteral("needle ab ")), "needle",
     "pin"},
    {"OneLongLine_ReplacementLonger", oneLongLine(250, QStringLiteral("a needle b ")), "needle",
     "a longer stick"},
    {"OneLongLine_Tabs", oneLongLine(200, QStringLiteral("\tneedle\tab cd")), "needle", "pin"},
    {"OneLongLine_OutsideLatin", oneLongLine(120, QStringLiteral("needle \u0436\u0443\u043a ")),
     "needle", "pin"},
    {"OneLongLine_AfterFindNext", oneLongLine(120, Filler + " needle "), "needle", "pin", false,
     View::Top, 40},
    {"LongLinesBelowEachOther",
     lines(40, [](int i) { return (Filler + " needle ").repeated(10 + i % 5 * 7); }), "needle",
     "pin", false, View::Middle},
};

// A shown memo with the case's text, view and searches done, and the services a search needs.
struct Window {
    platform::MemoEdit memo;
    testsupport::ScriptedPrompts prompts;
    testsupport::FakeSystem system;
    testsupport::FakeEventPump events;
    // Refers to the members above, so they must be declared before it. The spies come last and are
    // destroyed first, while the memo they watch still exists.
    edit::SearchHost host{
        .memo = memo, .system = system, .prompts = prompts, .events = events, .memoChange = {}};
    edit::SearchState state;
    std::unique_ptr<QSignalSpy> textChanges;
    std::unique_ptr<QSignalSpy> selectionChanges;

    // The order matters: size, wrap and text determine the scroll range, the range is read after
    // the window is shown, and the spies are attached last so that signals from the set-up are not
    // counted.
    explicit Window(const ViewCase& c) {
        memo.resize(420, 300);
        memo.setWordWrap(c.wordWrap);
        memo.setText(c.text);
        memo.show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&memo));
        QScrollBar* bar = memo.verticalScrollBar();
        // Moving the scroll bar leaves the caret where it was, so the view can stand far away from
        // the place where the search begins.
        if (c.view != View::Top)
            bar->setValue(c.view == View::Bottom ? bar->maximum() : bar->maximum() / 2);
        for (int i = 0; i < c.findsFirst; ++i)
            edit::FindNextMatch(c.findWhat, {}, state, host);
        textChanges = std::make_unique<QSignalSpy>(&memo, &QPlainTextEdit::textChanged);
        selectionChanges = std::make_unique<QSignalSpy>(&memo, &QPlainTextEdit::selectionChanged);
        // Exactly one box is scripted. The stepwise loop also uses it as its end signal, by
        // watching the number of pending prompts.
        prompts.expect(MessageKind::Information, edit::EndOfTextMessage, Buttons::Ok, Answer::Ok);
    }
};

class ReplaceAllViewTest : public testing::TestWithParam<ViewCase> {};

// googletest allows only letters, digits and underscores in these names and needs them unique,
// which binds the name column of Cases.
INSTANTIATE_TEST_SUITE_P(Views, ReplaceAllViewTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ViewCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_P(ReplaceAllViewTest, LeavesWhatReplacingOneByOneLeaves) {
    const ViewCase& c = GetParam();
    Window all(c);
    Window stepwise(c);

    edit::replaceMatches({c.findWhat, c.replaceWith, {}, true}, all.state, all.host);
    int presses = 0;
    // The press count is only a stop for the case that the box never comes. A hit takes at least
    // one character, so a text cannot hold more hits than characters.
    while (stepwise.prompts.pending() > 0 && presses++ <= c.text.size())
        edit::replaceMatches({c.findWhat, c.replaceWith, {}, false}, stepwise.state, stepwise.host);

    // Fatal, because positions and scroll values cannot be compared once the texts differ. The
    // next check rules out that both sides agree merely because neither replaced anything.
    ASSERT_EQ(all.memo.text(), stepwise.memo.text());
    ASSERT_NE(all.memo.text(), c.text);
    EXPECT_EQ(all.memo.selection(), stepwise.memo.selection());
    EXPECT_EQ(all.memo.verticalScrollBar()->value(), stepwise.memo.verticalScrollBar()->value());
    EXPECT_EQ(all.memo.horizontalScrollBar()->value(),
              stepwise.memo.horizontalScrollBar()->value());
    EXPECT_EQ(all.memo.firstVisibleLine(), stepwise.memo.firstVisibleLine());
    EXPECT_EQ(all.memo.cursorRect(), stepwise.memo.cursorRect()) << "the caret on the screen";
    EXPECT_EQ(all.textChanges->count(), stepwise.textChanges->count()) << "one per replacement";
    EXPECT_EQ(all.selectionChanges->count(), stepwise.selectionChanges->count());
    EXPECT_EQ(all.state.Start, 0);
    EXPECT_TRUE(all.memo.isModified());
    ASSERT_TRUE(all.memo.canUndo());
    // The undo history must be empty after the set-up for this to hold: one undo brings back the
    // original text and leaves nothing further to undo.
    all.memo.undo();
    EXPECT_EQ(all.memo.text(), c.text) << "Replace All is one undo step";
    EXPECT_FALSE(all.memo.canUndo());
    EXPECT_FALSE(all.memo.isModified());
}

TEST(ReplaceAllBatch, EveryReplacementIsOneChangeAndTheBoxComesAfterTheBatch) {
    testsupport::FakeEditControl memo("a b a b a");
    testsupport::ScriptedPrompts prompts;
    testsupport::FakeSystem system;
    testsupport::FakeEventPump events;
    int changes = 0;
    // The callback runs during each replacement and must find the batch open, at depth 1; the
    // three hits of "a" give three calls.
    const edit::SearchHost host{
        .memo = memo, .system = system, .prompts = prompts, .events = events, .memoChange = [&] {
            EXPECT_EQ(memo.batchDepth(), 1);
            ++changes;
        }};
    // The action runs when the box is shown, which must be after the batch has closed.
    prompts.expect(MessageKind::Information, edit::EndOfTextMessage, Buttons::Ok, Answer::Ok,
                   [&] { EXPECT_EQ(memo.batchDepth(), 0) << "the screen is shown whole"; });
    edit::SearchState state;
    edit::replaceMatches({"a", "c", {}, true}, state, host);
    EXPECT_EQ(memo.text(), "c b c b c");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(memo.batchDepth(), 0);
}

} // namespace
