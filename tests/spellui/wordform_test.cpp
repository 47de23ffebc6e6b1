/*
 * Runs CountEditWords on real widgets and checks the figures written to the caller's variables
 * together with the window that shows them. A count that finishes leaves the window open, and one
 * stopped through its button gives zeros. An object that is no edit opens no window.
 */
#include "spell/ui/spell32.h"
#include "spell/ui/wordform.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakesystem.h"
#include "support/core/scriptedprompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace spell::ui;

namespace {

class WordCountTest : public testing::Test {
protected:
    QWidget owner;
    testsupport::ScriptedPrompts prompts;
    testsupport::FakeEventPump events;
    testsupport::FakeSystem system;
    TSpellDlg spell{&owner, prompts, events, system};
};

TEST_F(WordCountTest, ALineEditIsCountedAndTheFiguresStayShown) {
    QLineEdit edit("one two One 2");
    int words = -1;
    int unique = -1;
    spell.CountEditWords(&edit, words, unique);
    // Case is ignored and a number is a word: one, two, One and 2 make four words, three of them
    // unique.
    EXPECT_EQ(words, 4);
    EXPECT_EQ(unique, 3);
    ASSERT_TRUE(spell.wordForm());
    EXPECT_TRUE(spell.wordForm()->isVisible());
    EXPECT_EQ(spell.wordForm()->lblWords->text(), "4");
    EXPECT_EQ(spell.wordForm()->lblUniqueWords->text(), "3");
}

TEST_F(WordCountTest, ClosingTheWindowStopsTheCountWithNothing) {
    QLineEdit edit("one two three four five");
    // Queued before the call, because the click has to land while CountEditWords is still running.
    QTimer::singleShot(0, &owner, [this] { spell.wordForm()->btnOk->click(); });
    int words = -1;
    int unique = -1;
    spell.CountEditWords(&edit, words, unique);
    EXPECT_EQ(words, 0);
    EXPECT_EQ(unique, 0);
    EXPECT_FALSE(spell.wordForm()->isVisible());
}

TEST_F(WordCountTest, SomethingThatIsNoEditIsNotCounted) {
    QObject other;
    int words = -1;
    int unique = -1;
    spell.CountEditWords(&other, words, unique);
    EXPECT_EQ(words, -1);
    EXPECT_FALSE(spell.wordForm());
}

} // namespace
