/*
 * Runs whole spell checks with scripted answers and compares the text, the result and the
 * messages. replies holds the answers in order, each with the word expected, the action and, where
 * needed, the replacement and a callback that runs while the question waits; asked collects the
 * words questioned. Message boxes have to be announced to prompts before the check that raises
 * them. In these tests the result is srNoErrors without a Replace or Replace All answer,
 * srComplete with one, and srCancelled when the check is closed or cannot start.
 */
#include "spellcheck_fixture.h"

#include "spell/engine/dictionaryerrors.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace spell::ui;

using namespace spell;

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;
using testsupport::FakeEditControl;

namespace spelltest {
namespace {

// Each row is one check with its own answers. An unchanged or case-only replacement leaves the
// text alone and yet ends in srComplete, while skipped words end in srNoErrors. A replacement is
// itself checked word by word: "dog catx" brings a question about catx only.
TEST_F(SpellCheckTest, AnswersTakeEffectInTheText) {
    const struct {
        const char* name;
        QString text;
        std::vector<Reply> replies;
        QString textAfter;
        TSpellResult result;
    } rows[] = {
        {"known words, numbers and one-letter words ask nothing",
         "The cat sat on a mat 1996 x",
         {},
         "The cat sat on a mat 1996 x",
         TSpellResult::srNoErrors},
        {"replace with the box unchanged replaces nothing",
         "the catt sat",
         {{"catt", TSpellAction::saReplace, "catt"}},
         "the catt sat",
         TSpellResult::srComplete},
        {"replace changed only in case replaces nothing",
         "the catt sat",
         {{"catt", TSpellAction::saReplace, "CATT"}},
         "the catt sat",
         TSpellResult::srComplete},
        {"an empty replacement deletes",
         "the catt sat",
         {{"catt", TSpellAction::saReplace, ""}},
         "the  sat",
         TSpellResult::srComplete},
        {"a misspelt replacement is asked again",
         "the catt sat",
         {{"catt", TSpellAction::saReplace, "catx"}, {"catx", TSpellAction::saReplace, "cat"}},
         "the cat sat",
         TSpellResult::srComplete},
        {"each word of a two-word replacement is checked",
         "the dogcatt sat",
         {{"dogcatt", TSpellAction::saReplace, "dog catx"}, {"catx", TSpellAction::saSkip}},
         "the dog catx sat",
         TSpellResult::srComplete},
        {"skip all skips the word in any case",
         "Catt catt CATT the",
         {{"Catt", TSpellAction::saSkipAll}},
         "Catt catt CATT the",
         TSpellResult::srNoErrors},
        {"skip once asks again",
         "catt catt",
         {{"catt", TSpellAction::saSkip}, {"catt", TSpellAction::saSkip}},
         "catt catt",
         TSpellResult::srNoErrors},
        {"replace all replaces the later occurrences without a question",
         "catt, dogg; CATT",
         {{"catt", TSpellAction::saReplaceAll, "cat"}, {"dogg", TSpellAction::saSkip}},
         "cat, dogg; cat",
         TSpellResult::srComplete},
        {"replace all with an empty box deletes every occurrence",
         "catt the catt",
         {{"catt", TSpellAction::saReplaceAll, ""}},
         " the ",
         TSpellResult::srComplete},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        replies.assign(row.replies.begin(), row.replies.end());
        asked.clear();
        FakeEditControl control(row.text);
        control.setModified(false);
        expectMessage(row.result == TSpellResult::srNoErrors ? noErrors() : complete());
        // A new TSpellDlg for each row, since Skip All and Replace All are remembered from one
        // check to the next and would answer for later rows.
        spell = std::make_unique<TSpellDlg>(&owner, prompts, pump, system);
        spell->SetAutoSuggest(true);
        EXPECT_EQ(spell->CheckEdit(control), row.result);
        EXPECT_EQ(control.text(), row.textAfter);
        // Together with the empty replies below, this shows that each scripted answer was used and
        // no further word was asked.
        EXPECT_EQ(asked.size(), qsizetype(row.replies.size()));
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(control.isModified(), row.text != row.textAfter);
        EXPECT_TRUE(replies.empty());
        prompts.verify();
    }
}

TEST_F(SpellCheckTest, SkipAllAndReplaceAllLastIntoLaterChecks) {
    FakeEditControl first("Catt dogg");
    replies = {{"Catt", TSpellAction::saSkipAll}, {"dogg", TSpellAction::saReplaceAll, "dog"}};
    expectMessage(complete());
    EXPECT_EQ(spell->CheckEdit(first), TSpellResult::srComplete);
    EXPECT_EQ(first.text(), "Catt dog");

    FakeEditControl later("CATT and DOGG and catt");
    expectMessage(noErrors());
    // CATT and catt are skipped and DOGG becomes dog from memory, whatever their case. No question
    // is answered in this check, so it is srNoErrors although the text changed, and asked stays at
    // 2.
    EXPECT_EQ(spell->CheckEdit(later), TSpellResult::srNoErrors);
    EXPECT_EQ(later.text(), "CATT and dog and catt");
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(SpellCheckTest, AddAnsweredNoAddsNothingAndYesAddsTheWord) {
    FakeEditControl control("catt the catt");
    // After No the word is still unknown and is asked a second time; after Yes it is known here
    // and in the later check, and stands in the user dictionary file.
    replies = {{"catt", TSpellAction::saAdd}, {"catt", TSpellAction::saAdd}};
    prompts.expect(MessageKind::Confirmation, "Add \"catt\" to dictionary?", Buttons::YesNo,
                   Answer::No);
    prompts.expect(MessageKind::Confirmation, "Add \"catt\" to dictionary?", Buttons::YesNo,
                   Answer::Yes);
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srNoErrors);

    FakeEditControl later("catt");
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(later), TSpellResult::srNoErrors);
    EXPECT_EQ(asked.size(), 2);
    QFile user(folder.filePath("USERDCT.TXT"));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll().trimmed(), "catt");
}

// Whether `widget`'s own window, not only one of its transients, has the keys.
bool hasTheKeys(QWidget& widget) {
    // Focus moves through the event loop, so the window has up to a second to get it.
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == widget.windowHandle(); },
                           1000);
}

TEST_F(SpellCheckTest, TheDialogHasTheKeysAgainAfterTheAddQuestion) {
    // The main window must be on the screen to be activated in the callback below.
    owner.show();
    FakeEditControl control("catt dogg");
    const auto dialogHasTheKeys = [this] { EXPECT_TRUE(hasTheKeys(dialog())); };
    replies = {{"catt", TSpellAction::saAdd, std::nullopt, dialogHasTheKeys},
               {"dogg", TSpellAction::saClose, std::nullopt, dialogHasTheKeys}};
    // The box belongs to the main window, which the window manager activates when it closes:
    // keys typed then would overwrite the word selected in the text.
    prompts.expect(MessageKind::Confirmation, "Add \"catt\" to dictionary?", Buttons::YesNo,
                   Answer::Yes, [this] {
                       owner.activateWindow();
                       EXPECT_TRUE(hasTheKeys(owner));
                   });
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
}

TEST_F(SpellCheckTest, SpellCheckAgainWhileAQuestionWaitsBringsTheDialogBack) {
    owner.show();
    FakeEditControl control("catt dogg");
    replies = {{"catt", TSpellAction::saClose, std::nullopt, [this, &control] {
                    // The user went back to the text and pressed F7 there.
                    owner.activateWindow();
                    ASSERT_TRUE(hasTheKeys(owner));
                    // The nested call must not start a second check: it returns srCancelled at
                    // once and gives the dialog the keys, while the first check goes on waiting
                    // for its answer.
                    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
                    EXPECT_TRUE(hasTheKeys(dialog()));
                }}};
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(asked, QStringList{"catt"});
}

TEST_F(SpellCheckTest, AddWithoutConfirmationAddsAtOnceInSpanishWording) {
    spell->SetLabelLanguage(TLanguages::lgSpanish);
    FakeEditControl control("catt catt");
    replies = {{"catt", TSpellAction::saAdd}};
    prompts.expect(
        MessageKind::Information,
        QString::fromUtf8("Se terminó de verificar la ortografía.\rNo se encontraron errores..."),
        Buttons::Ok, Answer::Ok);
    // Without the confirmation there is no box for Add, only the closing message; the second catt
    // is already known.
    spell->SetConfirmAdd(false);
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srNoErrors);
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(SpellCheckTest, CloseEndsAtOnceWithoutMessageAndRestoresTheSelectionByPosition) {
    FakeEditControl control("the catt dogg and more text");
    // Positions 20 to 24 cover "re t" now and "more" after kitten has made the text two longer:
    // the numbers are restored, not the characters.
    control.setSelection(20, 24);
    replies = {{"catt", TSpellAction::saReplace, "kitten"}, {"dogg", TSpellAction::saClose}};
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(control.text(), "the kitten dogg and more text");
    EXPECT_EQ(control.selection(), (platform::Selection{20, 24}));
    EXPECT_TRUE(control.hideSelection());
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(SpellCheckTest, HidingTheDialogWhileAQuestionWaitsIsClose) {
    FakeEditControl control("catt dogg");
    // Closing the dialog supplies the answer, so the script gives saNone; dogg is never asked.
    replies = {{"catt", TSpellAction::saNone, std::nullopt, [this] { dialog().close(); }}};
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(SpellCheckTest, TheWordShownIsSelectedInTheTextWithSuggestionsListed) {
    FakeEditControl control("a big dgo");
    replies = {{"dgo", TSpellAction::saSkip, std::nullopt, [&] {
                    // dgo stands at 6 to 9. The selection is shown while the question waits, and
                    // the first suggestion is already in the box, selected, so that typing
                    // replaces it.
                    EXPECT_EQ(control.selection(), (platform::Selection{6, 9}));
                    EXPECT_FALSE(control.hideSelection());
                    EXPECT_EQ(dialog().lblFound->text(), "Not found:");
                    ASSERT_GT(dialog().lstSuggest->count(), 0);
                    EXPECT_EQ(dialog().lstSuggest->item(0)->text(), "dog");
                    EXPECT_EQ(dialog().edtWord->text(), "dog");
                    EXPECT_TRUE(dialog().edtWord->hasSelectedText());
                }}};
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srNoErrors);
}

TEST_F(SpellCheckTest, MissingDictionaryNamesTheResolvedPathAndLeavesTheText) {
    spell->SetDictionaryName("NONE.DCT");
    FakeEditControl control("catt");
    // The bare name is looked up in the dictionary folder, and a failure to open it ends in a
    // message and srCancelled rather than an exception.
    prompts.expect(MessageKind::Error, "Error opening dictionary " + folder.path() + "/NONE.DCT",
                   Buttons::Ok, Answer::Ok);
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(spell->DictionaryPath(), folder.path() + "/");
    EXPECT_EQ(control.text(), "catt");
    EXPECT_FALSE(spell->isChecking());
}

TEST_F(SpellCheckTest, CorruptDictionaryThrowsToTheCallerAndTheNextCheckRuns) {
    writeFile("BROKEN.DCT", QByteArray(200, 'x'));
    spell->SetDictionaryName("BROKEN.DCT");
    FakeEditControl control("catt");
    control.setSelection(1, 2);
    // Unlike a missing dictionary, a damaged one throws. The check must still clean up on the way
    // out, with the selection back and isChecking() false, so that the next one can start.
    EXPECT_ANY_THROW(spell->CheckEdit(control));
    EXPECT_FALSE(spell->isChecking());
    EXPECT_EQ(control.selection(), (platform::Selection{1, 2}));
    spell->SetDictionaryName("ENGLISH.DCT");
    FakeEditControl known("the cat");
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(known), TSpellResult::srNoErrors);
}

TEST_F(SpellCheckTest, CheckAllEditsChecksEveryEditOfTheOwnerWithOneMessage) {
    QWidget form;
    QLineEdit first("the catt", &form);
    // A child that is no edit is passed over without a message.
    QObject notAnEdit(&form);
    QLineEdit second("dogg sat", &form);
    replies = {{"catt", TSpellAction::saReplace, "cat"}, {"dogg", TSpellAction::saSkip}};
    // One message serves both edits; the Replace in the first makes the whole srComplete, though
    // the word in the second was only skipped.
    expectMessage(complete());
    EXPECT_EQ(spell->CheckAllEdits(&form, true), TSpellResult::srComplete);
    EXPECT_EQ(first.text(), "the cat");
    EXPECT_EQ(second.text(), "dogg sat");
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(SpellCheckTest, ANewDialogStyleKeepsTheLanguageAndCount) {
    spell->SetLabelLanguage(TLanguages::lgDutch);
    spell->SetSuggestions(5);
    // Set last, so the dialog in the new style has to take over the language and the count given
    // earlier.
    spell->SetDialogStyle(TDialogTypes::dtWordPerfect);
    EXPECT_EQ(dialog().windowTitle(), "Spellingcontrole");
    EXPECT_EQ(dialog().SuggestionCount, 5);
}

TEST_F(SpellCheckTest, AUserDictionaryThatCannotBeReadEndsTheCheckWithItsError) {
    // A file that a folder of the same name stands in the way of.
    ASSERT_TRUE(QDir(folder.path()).mkpath("BLOCKED.TXT"));
    spell->SetUserDictionary("BLOCKED.TXT");
    FakeEditControl control("catt");
    // The read error reaches the caller as an exception, with the dialog hidden and the check
    // ended; given a readable file, the same object checks again.
    EXPECT_THROW(spell->CheckEdit(control), TEDictionaryFileError);
    EXPECT_FALSE(spell->isChecking());
    EXPECT_FALSE(dialog().isVisible());
    FakeEditControl known("the cat");
    spell->SetUserDictionary("USERDCT.TXT");
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(known), TSpellResult::srNoErrors);
}

TEST_F(SpellCheckTest, TheDialogShowsCentredAndAutoShiftKeepsItOffTheWordsLine) {
    spell->SetAutoShift(true);
    const int screenWidth = system.screenSize().width();
    const int screenHeight = system.screenSize().height();
    FakeEditControl control("catt dogg");
    replies = {{"catt", TSpellAction::saSkip, std::nullopt,
                [&] {
                    const QRect frame = dialog().frameGeometry();
                    // Centred within the frame, which is known only once the dialog shows.
                    EXPECT_NEAR(frame.center().x(), screenWidth / 2.0, 4);
                    EXPECT_EQ(frame.y(), 10); // the word lies low on the screen
                    // Takes effect at the next question: with the text at 100 the dialog goes to
                    // the bottom, 10 pixels off the edge. A frame 200 high on a screen 768 high
                    // would sit at 558.
                    control.setClientOriginScreenY(100);
                }},
               {"dogg", TSpellAction::saSkip, std::nullopt, [&] {
                    EXPECT_EQ(dialog().frameGeometry().y(),
                              screenHeight - dialog().frameGeometry().height() - 10);
                }}};
    control.setClientOriginScreenY(600);
    expectMessage(noErrors());
    spell->CheckEdit(control);
    const QPoint before = dialog().pos();
    spell->ShiftDialog(0);
    EXPECT_EQ(dialog().pos(), before);
}

TEST_F(SpellCheckTest, RefusedSettingsAndControlsSayWhy) {
    prompts.expect(MessageKind::Information, "Invlid number of suggestions.", Buttons::Ok,
                   Answer::Ok);
    // 0 is refused with a message, and the count ends at 1 in both the component and its dialog.
    spell->SetSuggestions(0);
    EXPECT_EQ(spell->Suggestions(), 1);
    EXPECT_EQ(spell->dialog()->SuggestionCount, 1);
    QObject notAnEdit;
    prompts.expect(MessageKind::Error, "Error : Unknown control.", Buttons::Ok, Answer::Ok);
    EXPECT_EQ(spell->CheckEdit(&notAnEdit), TSpellResult::srCancelled);
}

TEST_F(SpellCheckTest, EmptyDictionaryNameComesFromTheDictionaryLanguage) {
    spell->SetDictionaryName("");
    // With no name set, the language decides: Spanish gives SPANISH.DCT. It cannot be opened in
    // this folder, so the message shows the name chosen, which DictionaryName() then returns too.
    spell->SetDictionaryType(TLanguages::lgSpanish);
    EXPECT_TRUE(spell->AccentIcons().contains(TAccents::acSpanish));
    prompts.expect(MessageKind::Error, "Error opening dictionary " + folder.path() + "/SPANISH.DCT",
                   Buttons::Ok, Answer::Ok);
    FakeEditControl control("hola");
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(spell->DictionaryName(), "SPANISH.DCT");
}

TEST_F(SpellCheckTest, RememberedReplacementHoldingItsOwnWordDoesNotLoop) {
    FakeEditControl first("catt");
    // The remembered answer would find catt in its own output and double it without end. The words
    // it brought in are asked about instead, hence the two skips.
    replies = {{"catt", TSpellAction::saReplaceAll, "catt catt"},
               {"catt", TSpellAction::saSkip},
               {"catt", TSpellAction::saSkip}};
    expectMessage(complete());
    EXPECT_EQ(spell->CheckEdit(first), TSpellResult::srComplete);
    EXPECT_EQ(first.text(), "catt catt");

    FakeEditControl later("catt");
    // The memory replaces the lone catt without a question, and both words of the result are
    // asked.
    replies = {{"catt", TSpellAction::saSkip}, {"catt", TSpellAction::saSkip}};
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(later), TSpellResult::srNoErrors);
    EXPECT_EQ(later.text(), "catt catt");
}

TEST_F(SpellCheckTest, RememberedReplacementsThatUndoEachOtherDoNotLoop) {
    FakeEditControl first("catt dogg");
    // catt becomes dogg, is asked again and becomes catt, which is then asked and not replaced
    // once more. The second word, dogg, turns into catt from memory and is asked too, so the
    // questions are catt, dogg, catt, catt.
    replies = {{"catt", TSpellAction::saReplaceAll, "dogg"},
               {"dogg", TSpellAction::saReplaceAll, "catt"},
               {"catt", TSpellAction::saSkip},
               {"catt", TSpellAction::saSkip}};
    expectMessage(complete());
    EXPECT_EQ(spell->CheckEdit(first), TSpellResult::srComplete);
    EXPECT_EQ(first.text(), "catt catt");

    FakeEditControl later("catt");
    // From memory catt becomes dogg, but the answer that would turn dogg back is not applied, so
    // dogg is asked.
    replies = {{"dogg", TSpellAction::saSkip}};
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(later), TSpellResult::srNoErrors);
    EXPECT_EQ(later.text(), "dogg");
}

} // namespace
} // namespace spelltest
