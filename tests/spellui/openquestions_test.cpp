/*
 * Runs spell checks on a fake edit control and interferes while a question is open: the text is
 * edited, a second check is started, or the check is cancelled. The fixture tests queue `replies`,
 * then call CheckEdit, which returns only when the check is over. Meanwhile the pump answers from
 * inside its wait, running a reply's `meanwhile` step before the answer goes into the dialog. So
 * the edits land between the question and its answer, when remembered word positions can go stale.
 */
#include "spellcheck_fixture.h"

#include "spell/ui/spelltexts.h"

using namespace spell::ui;

using testsupport::FakeEditControl;

namespace spelltest {
namespace {

// The empty selection at `at` makes this a pure insertion, as typing would be.
void typeAt(FakeEditControl& control, int at, const QString& text) {
    control.setSelection(at, at);
    control.replaceSelection(text, platform::Undoable::Yes);
}

TEST_F(SpellCheckTest, ASecondCheckWhileAQuestionWaitsIsRefusedQuietly) {
    FakeEditControl control("catt the");
    FakeEditControl other("dogg");
    // The inner CheckEdit runs while the outer one is still waiting, so the open question must
    // survive it unchanged.
    replies = {{"catt", TSpellAction::saSkip, std::nullopt, [&] {
                    EXPECT_EQ(spell->CheckEdit(other), TSpellResult::srCancelled);
                    EXPECT_TRUE(dialog().isVisible());
                    EXPECT_EQ(dialog().lblNotFound->text(), "catt");
                }}};
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srNoErrors);
    EXPECT_EQ(other.text(), "dogg");
}

TEST_F(SpellCheckTest, ReplaceChangesTheWordAskedAboutAfterTheUserEditedBeforeIt) {
    FakeEditControl control("the catt sat on dogg");
    replies = {{"catt", TSpellAction::saReplace, "cat",
                [&] {
                    // Six characters go in at 0, so "catt" moves from 4 to 10 and the replacement
                    // has to follow it.
                    typeAt(control, 0, "a big ");
                    // This selects "big"; a replacement that trusted the current selection would
                    // overwrite that word.
                    control.setSelection(2, 5);
                }},
               {"dogg", TSpellAction::saSkip}};
    expectMessage(complete());
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srComplete);
    EXPECT_EQ(control.text(), "a big the cat sat on dogg");
    EXPECT_EQ(asked, QStringList({"catt", "dogg"}));
}

TEST_F(SpellCheckTest, ReplaceIsSkippedWhenTheUserChangedTheWordItself) {
    // "catt" spans 4 to 8. A word that was changed is asked about again in its new spelling; a
    // deleted one is not.
    const struct {
        const char* name;
        int from;
        int to;
        QString typed;
        QString textAfter;
        QStringList asked;
    } rows[] = {
        {"typed inside the word", 6, 6, "x", "the caxtt sat", {"catt", "caxtt"}},
        {"typed against its end", 8, 8, "s", "the catts sat", {"catt", "catts"}},
        {"deleted it", 3, 8, "", "the sat", {"catt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeEditControl control("the catt sat");
        replies = {{"catt", TSpellAction::saReplace, "cat", [&] {
                        control.setSelection(row.from, row.to);
                        control.replaceSelection(row.typed, platform::Undoable::Yes);
                    }}};
        // A reply left over would fail the fixture's destructor, so the row without a second
        // question gets none.
        if (row.asked.size() > 1)
            replies.push_back({row.asked[1], TSpellAction::saSkip});
        asked.clear();
        expectMessage(complete());
        EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srComplete);
        EXPECT_EQ(control.text(), row.textAfter);
        EXPECT_EQ(asked, row.asked);
        prompts.verify();
    }
}

TEST_F(SpellCheckTest, AfterAnEditBeforeTheWordTheCheckGoesOnAfterIt) {
    FakeEditControl control("catt dogg mat");
    // "dogg" moves from 5 to 13. Going on from the old offset would meet "catt", now at 8, a
    // second time.
    replies = {
        {"catt", TSpellAction::saSkip, std::nullopt, [&] { typeAt(control, 0, "the big "); }},
        {"dogg", TSpellAction::saSkip}};
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srNoErrors);
    EXPECT_EQ(asked, QStringList({"catt", "dogg"}));
}

TEST_F(SpellCheckTest, CancelledCheckLeavesTheReplacedTextAndItsSelectionAlone) {
    FakeEditControl control("catt");
    // Differs from the later 5,5, so a check that restored its starting selection would be
    // noticed.
    control.setSelection(1, 3);
    replies = {{"catt", TSpellAction::saNone, std::nullopt, [&] {
                    control.setText("new text");
                    control.setSelection(5, 5);
                    spell->cancelCheck();
                }}};
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(control.text(), "new text");
    EXPECT_EQ(control.selection(), (platform::Selection{5, 5}));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_FALSE(spell->isChecking());
}

TEST(SpellTexts, ItalianAlreadyKnownNoticeIsItalian) {
    EXPECT_EQ(spelltexts::AlreadyKnownNotice(TLanguages::lgItalian, "parola"),
              QString::fromUtf8("\"parola\" è già nel dizionario."));
    EXPECT_EQ(spelltexts::AddQuestion(TLanguages::lgSpanish, "palabra"),
              QString::fromUtf8("¿Quieres añadir \"palabra\" al diccionario?"));
}

} // namespace
} // namespace spelltest
