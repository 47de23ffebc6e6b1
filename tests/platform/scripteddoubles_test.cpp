/*
 * Tests the test doubles themselves: a script that is not followed must fail the test that uses
 * it. The expected failures are caught with EXPECT_NONFATAL_FAILURE, which passes only if its
 * statement raises exactly one such failure containing the given text.
 */
#include "support/core/scriptedprompts.h"
#include "support/gui/scripteddialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

TEST(ScriptedPrompts, WrongTextFailsWithBothBoxesAndAnswersAsEscape) {
    testsupport::ScriptedPrompts prompts;
    prompts.expect(MessageKind::Confirmation, "Save changes to NOTES.TXT file?",
                   Buttons::YesNoCancel, Answer::Yes);
    // Starts as Yes, the scripted answer, so the Cancel found later can only have come from
    // message() treating the wrong box as escaped.
    Answer answer = Answer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = prompts.message(MessageKind::Confirmation,
                                                     "Save changes to LIST.TXT file?",
                                                     Buttons::YesNoCancel),
                            "Save changes to NOTES.TXT file?");
    EXPECT_EQ(answer, Answer::Cancel);
    EXPECT_EQ(prompts.log().size(), 1u);
}

TEST(ScriptedPrompts, BoxThatNeverCameFails) {
    // The inner block ends the life of prompts within the checked statement, because the unused
    // expectation is reported when the object is destroyed.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedPrompts prompts;
            prompts.expect(MessageKind::Warning, "Error writing to Registry.", Buttons::Ok,
                           Answer::Ok);
        },
        "never shown");
}

TEST(ScriptedDialogs, UnexpectedDialogFailsAndCancels) {
    testsupport::ScriptedDialogs dialogs;
    // Starts with a colour, so an empty result shows that the dialog call returned a cancel.
    std::optional<QColor> chosen = QColor(Qt::red);
    EXPECT_NONFATAL_FAILURE(chosen = dialogs.chooseColor(Qt::white), "Unexpected colour dialog");
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(dialogs.colorRequests(), std::vector<QColor>{QColor(Qt::white)});
}

} // namespace
