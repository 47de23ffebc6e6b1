/*
 * Runs FindNextMatch and replaceMatches directly on a text control, without dialogs. Most of the
 * examples are rows of a table: a starting text, a list of steps sharing one SearchState, and the
 * text and number of changes expected at the end. WorkedExample plays the steps in order and
 * checks selection, beeps and search state after each search. The tests on ReplaceFixture cover
 * undo, the length limit and an empty find text, which need checks of their own.
 */
#include "edit/search.h"
#include "platform/memoedit.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakesystem.h"
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using edit::SearchState;
using platform::Answer;
using platform::Buttons;
using platform::FindOptions;
using platform::MessageKind;
using platform::Selection;

namespace {

constexpr FindOptions MatchCase{.matchCase = true};
constexpr FindOptions WholeWord{.wholeWord = true};

// One user action on the text and, for searches, the selection it must leave.
struct Step {
    // The kind decides how the other fields are read. The functions below build the steps so that
    // a row cannot leave out what its kind needs.
    enum Kind { Find, Replace, ReplaceAll, Select, Type } kind = Find;
    // The text to look for, or the typed text in a Type step.
    QString what{};
    QString with{};
    FindOptions options{};
    // The expected result of a search or replacement, but the input of a Select step. Left empty,
    // the selection is not checked.
    std::optional<Selection> selection{};
    // True when the step must beep, show the end box and reset the search state.
    bool endBox = false;
};

Step find(const QString& what, Selection selection, FindOptions options = {}) {
    return {.kind = Step::Find, .what = what, .options = options, .selection = selection};
}
// A Find Next that runs off the end; the selection shrinks to its start before the box.
Step findEnd(const QString& what, Selection collapsed, FindOptions options = {}) {
    return {.kind = Step::Find,
            .what = what,
            .options = options,
            .selection = collapsed,
            .endBox = true};
}
// The caret is expected just after the inserted text: "two" at 4 replaced by "2" leaves it at 5.
Step replace(const QString& what, const QString& with, Selection caret) {
    return {.kind = Step::Replace, .what = what, .with = with, .selection = caret};
}
// Replace All always ends with the end box.
Step replaceAll(const QString& what, const QString& with, FindOptions options = {}) {
    return {
        .kind = Step::ReplaceAll, .what = what, .with = with, .options = options, .endBox = true};
}
// The user selects, or types in place of the selection, between searches.
Step select(int start, int end) {
    return {.kind = Step::Select, .selection = Selection{start, end}};
}
Step type(const QString& text) {
    return {.kind = Step::Type, .what = text};
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Case {
    const char* name;
    QString text;
    std::vector<Step> steps;
    QString finalText;
    // The number of memoChange calls expected over the whole row; rows that only search keep 0.
    int replacements = 0;
};

// GoogleTest finds this through the namespace of Case, and then reports a failing row by name
// instead of by its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// All steps share one SearchState, as the presses of one dialog do.
const Case Cases[] = {
    {"OneTwoOne_SecondPressSkipsToNextThenEndsThenRestarts",
     "one two one",
     {find("one", {0, 3}), find("one", {8, 11}), findEnd("one", {8, 8}), find("one", {0, 3})},
     "one two one"},
    {"Abab_OccurrenceRightAfterTheHitIsPassedOver",
     "abab",
     {find("ab", {0, 2}), findEnd("ab", {0, 0})},
     "abab"},
    {"MatchCaseOff_FooFoundForFoo", "Foo foo", {find("foo", {0, 3})}, "Foo foo"},
    {"MatchCaseOn_FooSkipped", "Foo foo", {find("foo", {4, 7}, MatchCase)}, "Foo foo"},
    {"Replace_ComparesSelectionWithLetterCase_LeavesFoo",
     "Foo foo",
     {find("foo", {0, 3}), replace("foo", "bar", {7, 7})},
     "Foo bar",
     1},
    {"Replace_ExactSelectionReplacedWithoutSearching",
     "one two one",
     {select(4, 7), replace("two", "2", {5, 5})},
     "one 2 one",
     1},
    {"Replace_EachPressReplacesTheNextOccurrence",
     "one two one",
     {replace("one", "1", {1, 1}), replace("one", "1", {7, 7})},
     "1 two 1",
     2},
    {"WholeWord_SkipsLettersInsideOther",
     "other the",
     {find("the", {6, 9}, WholeWord)},
     "other the"},
    {"NoWholeWord_FindsLettersInsideOther", "other the", {find("the", {1, 4})}, "other the"},
    {"ReplaceAll_TheByA", "the the", {replaceAll("the", "a")}, "a a", 2},
    {"ReplaceAll_AByAa_SearchGoesOnPastInsertedText", "a a", {replaceAll("a", "aa")}, "aa aa", 2},
    {"ReplaceAll_AByXxa_Terminates", "a a", {replaceAll("a", "xxa")}, "xxa xxa", 2},
    {"ReplaceAll_AdjacentOccurrencePassedOver", "aa", {replaceAll("a", "b")}, "ba", 1},
    {"ReplaceAll_AfterFindNextOnSecondOfThree_ReplacesSecondAndThird",
     "x x x",
     {find("x", {0, 1}), find("x", {2, 3}), replaceAll("x", "y")},
     "x y y",
     2},
    {"ReplaceAll_WholeWordMatchCase",
     "The the other the",
     {replaceAll("the", "a", {.matchCase = true, .wholeWord = true})},
     "The a other a",
     2},
    {"TextDifferingOnlyInCase_RestartsAtTop",
     "Foo foo",
     {find("foo", {0, 3}), find("Foo", {0, 3})},
     "Foo foo"},
    {"CrLf_PositionsCountLineBreaksAsTwo",
     "ab\r\nab\r\nab",
     {find("ab", {0, 2}), find("ab", {4, 6}), find("ab", {8, 10}), findEnd("ab", {8, 8})},
     "ab\r\nab\r\nab"},
    {"CrLf_FindAndReplaceOnLaterLines",
     "the\r\ncat\r\nthe end",
     {find("the", {0, 3}), find("the", {10, 13}), replace("the", "a", {11, 11})},
     "the\r\ncat\r\na end",
     1},
    {"CrLf_ReplaceAllOverLines",
     "the\r\nthe\r\n\r\nthe",
     {replaceAll("the", "a")},
     "a\r\na\r\n\r\na",
     3},
    {"TypingBetweenSearches_StoredPositionNotAdjusted",
     "one two one",
     {find("one", {0, 3}), select(0, 0), type("one "), find("one", {4, 7})},
     "one one two one"},
    {"StartBeyondShortenedText_EndsAndResets",
     "one two one",
     {find("one", {0, 3}), find("one", {8, 11}), select(3, 11), type(""), findEnd("one", {3, 3}),
      find("one", {0, 3})},
     "one"},
    {"NotFoundAtAll_EndBoxAndSelectionCollapsed",
     "hello world",
     {select(6, 11), findEnd("xyz", {6, 6})},
     "hello world"},
};

class FindNextMatchTest : public testing::TestWithParam<Case> {};

// Take "one two one" searched for "one": the first press selects 0 to 3 and the next search starts
// at 4, the second selects 8 to 11 and the start becomes 12. That is past the end, so the third
// press shrinks the selection to 8 and resets the state, and the fourth finds 0 to 3 again.
TEST_P(FindNextMatchTest, WorkedExample) {
    const Case& c = GetParam();
    platform::MemoEdit memo;
    memo.setText(c.text);
    testsupport::ScriptedPrompts prompts;
    testsupport::FakeSystem system;
    testsupport::FakeEventPump events;
    int memoChanges = 0;
    const edit::SearchHost host{
        .memo = memo, .system = system, .prompts = prompts, .events = events, .memoChange = [&] {
            ++memoChanges;
        }};
    // Lives outside the loop because the place and text left by one step decide where the next one
    // starts.
    SearchState state;

    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i << " " << step.what.toStdString());
        // Scripted before the call, since the box comes up inside it. The callback looks at the
        // memo at that moment, which a check after the call could not do.
        if (step.endBox)
            prompts.expect(MessageKind::Information, edit::EndOfTextMessage, Buttons::Ok,
                           Answer::Ok,
                           [&] { EXPECT_EQ(memo.selection().length(), 0) << "before the box"; });
        // The counter runs on through the whole row, so each step is measured against its own
        // starting value.
        const int beeps = system.beeps();
        switch (step.kind) {
        case Step::Find:
            edit::FindNextMatch(step.what, step.options, state, host);
            break;
        case Step::Replace:
        // Both kinds take the same path; only the last flag tells replaceMatches whether to go on
        // after the first replacement.
        case Step::ReplaceAll:
            edit::replaceMatches(
                {step.what, step.with, step.options, step.kind == Step::ReplaceAll}, state, host);
            break;
        // Select and Type steps prepare the text and are not searches, so continue goes to the
        // next step past the checks below.
        case Step::Select:
            memo.setSelection(step.selection->start, step.selection->end);
            continue;
        case Step::Type:
            // An empty text deletes the selection. In the row that shortens "one two one" to
            // "one", the stored start of 12 then lies beyond the text, and the next search must
            // end instead of reading past it.
            memo.replaceSelection(step.what, platform::Undoable::Yes);
            continue;
        }
        EXPECT_EQ(prompts.pending(), 0);
        EXPECT_EQ(system.beeps() - beeps, step.endBox ? 1 : 0);
        if (step.selection) {
            EXPECT_EQ(memo.selection().start, step.selection->start);
            EXPECT_EQ(memo.selection().end, step.selection->end);
        }
        // Reaching the end forgets both place and text, so the next press starts at the top.
        if (step.endBox) {
            EXPECT_EQ(state.Start, 0);
            EXPECT_TRUE(state.LastText.isEmpty());
        }
    }
    EXPECT_EQ(memo.text(), c.finalText);
    // Counts replacements, not occurrences: "aa" with a replaced by b gives 1, because the second
    // a directly follows the replaced one and is passed over.
    EXPECT_EQ(memoChanges, c.replacements);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, FindNextMatchTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

struct ReplaceFixture : testing::Test {
    platform::MemoEdit memo;
    testsupport::ScriptedPrompts prompts;
    testsupport::FakeSystem system;
    testsupport::FakeEventPump events;
    // Built after the objects it refers to. With memoChange left empty, the replacements below
    // have no listener to tell.
    edit::SearchHost host{
        .memo = memo, .system = system, .prompts = prompts, .events = events, .memoChange = {}};
    SearchState state;
};

// A replacement emptied the undo history, earlier edits and all.
TEST_F(ReplaceFixture, ReplacementThrewAwayTheUndoHistory) {
    memo.setText("one two");
    memo.setSelection(7, 7);
    memo.replaceSelection(" three", platform::Undoable::Yes);
    edit::replaceMatches({"two", "2", {}, false}, state, host);
    EXPECT_EQ(memo.text(), "one 2 three");
    // The replacement is an undo step of its own: the first undo brings back "two", the second
    // takes away the typed " three".
    ASSERT_TRUE(memo.canUndo());
    memo.undo();
    EXPECT_EQ(memo.text(), "one two three");
    ASSERT_TRUE(memo.canUndo());
    memo.undo();
    EXPECT_EQ(memo.text(), "one two");
}

TEST_F(ReplaceFixture, ReplaceAllStopsWhenTheTextWouldExceedItsLimit) {
    // One character of room: the first a becomes xx, the second no longer fits.
    const int room = platform::EditControl::MaxTextLength - 5;
    // The four added characters make the text one short of the limit. The first replacement fills
    // it exactly, and the second would go one over.
    const QString text = QString(room, 'b') + " a a";
    memo.setText(text);
    // This is the only box scripted: stopping at the limit gives the warning in place of the end
    // box.
    prompts.expect(MessageKind::Warning,
                   "Cannot replace: the text would exceed 1000000 characters.", Buttons::Ok,
                   Answer::Ok);
    edit::replaceMatches({"a", "xx", {}, true}, state, host);
    EXPECT_EQ(memo.textLength(), platform::EditControl::MaxTextLength);
    // The replacement that did fit is kept, not rolled back.
    EXPECT_TRUE(memo.text().endsWith(" xx a"));
    EXPECT_EQ(memo.selectedText(), "a") << "the hit that did not fit stays selected";
}

// Neither call may beep, show a box or move the selection, even with Replace All set.
TEST_F(ReplaceFixture, EmptyFindTextDoesNothing) {
    memo.setText("abc");
    memo.setSelection(1, 2);
    edit::FindNextMatch("", {}, state, host);
    edit::replaceMatches({"", "x", {}, true}, state, host);
    EXPECT_EQ(memo.text(), "abc");
    EXPECT_EQ(memo.selectedText(), "b");
    EXPECT_EQ(system.beeps(), 0);
}

} // namespace
