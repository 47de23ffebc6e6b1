/*
 * Checks that the marks kept on a text block stay right however they were reached. A small fixed
 * word list decides what is unknown, so the expected marks can be worked out by hand. Most of the
 * edit tests follow one path: check a document, change it through a cursor, tell recheckEdit what
 * changed, then compare with a fresh document checked whole. The partial checks end in the same
 * comparison, after checkMore has filled in what the parts left out.
 */
#include "spell/ui/wordmarks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <set>

using namespace spell::ui;

namespace {

// Unknown: every word but these.
const std::set<std::string> known = {"the", "cat", "sat", "on", "mat"};
// Gives true for a word to be marked. The lookup is exact, so a capital letter would make a listed
// word unknown.
const UnknownWord unknown = [](const std::string& word) { return !known.contains(word); };

// Turns the marks into plain pairs of start and length, which can be compared with a literal list.
// Each caller has run a check on the block first, as the pointer from of() is used without a null
// test.
std::vector<std::pair<int, int>> marksOf(const QTextBlock& block) {
    std::vector<std::pair<int, int>> out;
    for (const WordMark& mark : WordMarks::of(block)->marks)
        out.emplace_back(mark.start, mark.length);
    return out;
}

TEST(WordMarks, CheckSkipsKnownWordsNumbersAndSingleLetters) {
    QTextDocument document(QStringLiteral("the catx 1234 x 12ab qq sat"));
    // Three words are marked: catx at 4, 12ab at 16 and qq at 21. Digits alone make 1234 a number
    // to skip, but 12ab has letters too and is looked up.
    checkBlock(document.firstBlock(), unknown);
    EXPECT_EQ(marksOf(document.firstBlock()),
              (std::vector<std::pair<int, int>>{{4, 4}, {16, 4}, {21, 2}}));
}

// Whatever the edit, the marks after it are the ones a check of the whole line gives.
TEST(WordMarks, AnEditLeavesTheMarksAWholeCheckWouldGive) {
    // The edit takes out removed characters from position at and puts inserted in their place. For
    // example, 2 and 9 turn "the catx sat" into "tht": two known words leave one unknown word, and
    // the mark of catx between them has to go.
    struct Case {
        const char* name;
        int at;
        int removed;
        const char* inserted;
    };
    const Case cases[] = {
        {"typeBeforeAnUnknownWord", 0, 0, "the "},
        {"typeInsideAnUnknownWord", 6, 0, "q"},
        {"correctAnUnknownWord", 4, 4, "cat"},
        {"joinTwoKnownWords", 3, 1, ""},
        {"splitAKnownWord", 1, 0, " "},
        {"deleteAcrossWords", 2, 9, ""},
        {"typeAtTheEnd", 26, 0, "x"},
        {"replaceWithAnApostrophe", 12, 1, "'"},
    };
    const QString text = QStringLiteral("the catx sat zzq on the mat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument edited(text);
        checkBlock(edited.firstBlock(), unknown);
        QTextCursor cursor(&edited);
        cursor.setPosition(c.at);
        cursor.setPosition(c.at + c.removed, QTextCursor::KeepAnchor);
        cursor.insertText(QString::fromLatin1(c.inserted));
        // recheckEdit comes after the document has changed and is given the edit in the old line's
        // terms: where it began, how much went and how much came. No inserted text has a line
        // break, so the first block is still the edited line.
        ASSERT_TRUE(
            recheckEdit(edited.firstBlock(), c.at, c.removed, int(strlen(c.inserted)), unknown));

        QTextDocument whole(edited.toPlainText());
        checkBlock(whole.firstBlock(), unknown);
        EXPECT_EQ(marksOf(edited.firstBlock()), marksOf(whole.firstBlock()))
            << edited.toPlainText().toStdString();
    }
}

// An edit can make a run an address, or no longer one, far from the words it touches.
TEST(WordMarks, AnEditLeavesTheMarksAWholeCheckWouldGiveWhenAddressesAreSkipped) {
    struct Case {
        const char* name;
        const char* text;
        int at;
        int removed;
        const char* inserted;
    };
    const std::string longRun(2100, 'q');
    // Must outlive the cases, which keep a pointer into it. The slash after the long run is at
    // 2105, so removing 2101 characters from 5 takes the run and that slash and leaves "/zzq/catx
    // the catx".
    const std::string longLine = "/zzq/" + longRun + "/catx the catx";
    const Case cases[] = {
        {"typeASchemeBeforeARun", "the catx.org/zzq sat", 4, 0, "http://"},
        {"breakAScheme", "the http://catx.org/zzq sat", 8, 1, ""},
        {"typeTheAtOfAnEmail", "mat zzq.catx exampl.org mat", 12, 1, "@"},
        {"typeASpaceInAPath", "on /zzq/catx/qq on", 8, 0, " "},
        {"joinAPathToAWord", "zzq /usr/catx", 3, 1, ""},
        {"typeADigitIntoAWord", "the catx sat", 6, 0, "3"},
        {"typeInsideARunTooLongToBeAnAddress", longLine.c_str(), 1000, 0, "//x"},
        {"shortenARunIntoAnAddress", longLine.c_str(), 5, 2101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument edited(QString::fromLatin1(c.text));
        checkBlock(edited.firstBlock(), unknown, Skip::Addresses);
        QTextCursor cursor(&edited);
        cursor.setPosition(c.at);
        cursor.setPosition(c.at + c.removed, QTextCursor::KeepAnchor);
        cursor.insertText(QString::fromLatin1(c.inserted));
        ASSERT_TRUE(recheckEdit(edited.firstBlock(), c.at, c.removed, int(strlen(c.inserted)),
                                unknown, Skip::Addresses));

        // A new document carries no marks from before the edit, so its check depends on the final
        // text alone.
        QTextDocument whole(edited.toPlainText());
        checkBlock(whole.firstBlock(), unknown, Skip::Addresses);
        EXPECT_EQ(marksOf(edited.firstBlock()), marksOf(whole.firstBlock()))
            << edited.toPlainText().left(80).toStdString();
    }
}

TEST(WordMarks, AnEditThatDoesNotMatchTheCheckedLineIsLeftForAWholeCheck) {
    QTextDocument document(QStringLiteral("the catx"));
    checkBlock(document.firstBlock(), unknown);
    // Three characters go in but recheckEdit is told of two: 8 checked characters and 2 more make
    // 10, while the line now has 11. It has to answer false instead of placing marks by the wrong
    // offsets.
    QTextCursor(&document).insertText(QStringLiteral("abc"));
    EXPECT_FALSE(recheckEdit(document.firstBlock(), 0, 0, 2, unknown));
}

// A long line checked a part at a time, in any order, with edits between, ends with the marks a
// check of the whole line gives, and whole.
TEST(WordMarks, ALineCheckedInPartsEndsAsAWholeCheck) {
    struct Edit {
        int at;
        int removed;
        const char* inserted;
    };
    // Parts are pairs of from and to in the original line, which has 107 characters. An end beyond
    // it is allowed, as in 60 to 200, and a part may begin or end inside a word, as 5 to 6 does in
    // catx.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> parts;
        std::vector<Edit> edits; // made after the parts
    };
    const Case cases[] = {
        {"inOrder", {{0, 30}, {30, 60}, {60, 200}}, {}},
        {"fromTheMiddleOut", {{40, 45}, {0, 3}, {100, 101}}, {}},
        {"partsCuttingWords", {{5, 6}, {6, 7}, {57, 58}}, {}},
        {"editInsideAPart", {{0, 40}}, {{10, 0, "qq"}}},
        {"editOutsideEveryPart", {{0, 20}}, {{80, 3, "zz"}}},
        {"editJoiningAPartToTheRest", {{0, 24}}, {{24, 1, ""}}},
        {"editBeforeAPart", {{60, 90}}, {{2, 2, "catxx "}}},
    };
    // Addresses too, whose words the address rule reads with their whole run.
    const QString text = QStringLiteral("the catx sat zzq on the mat qwe http://catx.org/zzq on "
                                        "the mat rrr /usr/catx/qq sat zzq3 on the mat mmm nnn");
    for (const Skip skip : {Skip::Nothing, Skip::Addresses}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(skip == Skip::Addresses ? "addresses skipped" : "nothing skipped");
            QTextDocument parted(text);
            for (const auto& [from, to] : c.parts)
                checkSpan(parted.firstBlock(), from, to, unknown, skip);
            // In editBeforeAPart the two characters at 2 give way to six, so everything behind
            // them moves by four and the part checked as 60 to 90 now lies at 64 to 94.
            for (const Edit& e : c.edits) {
                QTextCursor cursor(&parted);
                cursor.setPosition(e.at);
                cursor.setPosition(e.at + e.removed, QTextCursor::KeepAnchor);
                cursor.insertText(QString::fromLatin1(e.inserted));
                ASSERT_TRUE(recheckEdit(parted.firstBlock(), e.at, e.removed,
                                        int(strlen(e.inserted)), unknown, skip));
            }
            int pieces = 0;
            // checkMore answers false while some of the line is still unchecked. The limit of 100
            // calls ends the test if it stops getting further.
            while (!checkMore(parted.firstBlock(), 7, unknown, skip))
                ASSERT_LT(++pieces, 100);
            EXPECT_TRUE(WordMarks::of(parted.firstBlock())->isCurrent(parted.firstBlock()));

            QTextDocument whole(parted.toPlainText());
            checkBlock(whole.firstBlock(), unknown, skip);
            EXPECT_EQ(marksOf(parted.firstBlock()), marksOf(whole.firstBlock()));
        }
    }
}

TEST(WordMarks, APartCheckedHoldsTheUnknownWordsTouchingIt) {
    QTextDocument document(QStringLiteral("the catx sat zzq on the mat qwe"));
    // The span covers a single character inside catx, yet the whole word is marked. The words zzq
    // and qwe lie outside it and have no marks yet, which is why the line isn't current.
    checkSpan(document.firstBlock(), 6, 7, unknown);
    EXPECT_EQ(marksOf(document.firstBlock()), (std::vector<std::pair<int, int>>{{4, 4}}));
    EXPECT_FALSE(WordMarks::of(document.firstBlock())->isCurrent(document.firstBlock()));
}

TEST(WordMarks, DropKnownMarksKeepsOnlyWordsStillUnknown) {
    QTextDocument document(QStringLiteral("catx zzq catx"));
    checkBlock(document.firstBlock(), unknown);
    // The predicate now takes catx as known, so both its marks go, and the one for zzq keeps its
    // place at 5.
    dropKnownMarks(document.firstBlock(), [](const std::string& word) { return word != "catx"; });
    EXPECT_EQ(marksOf(document.firstBlock()), (std::vector<std::pair<int, int>>{{5, 3}}));
}

} // namespace
