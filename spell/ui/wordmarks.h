#pragma once

#include <QTextBlockUserData>
#include <functional>
#include <string>
#include <vector>

class QString;
class QTextBlock;

namespace spell::ui {

// An unknown word of a line: its place in the block, in the block's own positions.
struct WordMark {
    int start = 0;
    int length = 0;
};

// What the check of a block found, kept on the block. A block without it, or whose length is no
// longer the one checked, is still to be checked. A long line may be checked in parts: `spans`
// are then the parts checked so far, in order, apart, each from word boundary to word boundary,
// and the marks are those found in them.
class WordMarks : public QTextBlockUserData {
public:
    std::vector<WordMark> marks;
    int checkedLength = -1;
    bool whole = false;
    std::vector<std::pair<int, int>> spans;

    static WordMarks* of(const QTextBlock& block);
    // Whether the whole block has been checked as it stands.
    bool isCurrent(const QTextBlock& block) const;
};

// Whether a word (code page 437) is one to underline.
using UnknownWord = std::function<bool(const std::string& word)>;

// What the check passes over besides words shorter than two characters and numbers.
enum class Skip {
    Nothing,
    // The words of web and e-mail addresses and file paths, and words with digits.
    Addresses,
};

// Whether the character counts as a letter of a word, as the spell check reads the text.
bool isSpellWordChar(QChar ch);

// Checks the whole block, keeping what it finds on it.
void checkBlock(QTextBlock block, const UnknownWord& unknown, Skip skip = Skip::Nothing);

// After `removed` characters at `at` (block positions) gave way to `added`: checks the words
// around the edit again (with Skip::Addresses, the whole runs without a space around it, which
// the edit may have made an address or no longer one) and moves the marks after it. False when
// the block was not checked as it stood before the edit (it is then left to be checked whole).
bool recheckEdit(QTextBlock block, int at, int removed, int added, const UnknownWord& unknown,
                 Skip skip = Skip::Nothing);

// Checks the words touching [from, to) (block positions) that are not checked yet, keeping what
// it finds with what the block holds.
void checkSpan(QTextBlock block, int from, int to, const UnknownWord& unknown,
               Skip skip = Skip::Nothing);

// Checks about `characters` more of a block checked in parts, from its first part not checked;
// true once the whole block is checked.
bool checkMore(QTextBlock block, int characters, const UnknownWord& unknown,
               Skip skip = Skip::Nothing);

// Drops the marks whose words `unknown` no longer rejects.
void dropKnownMarks(const QTextBlock& block, const UnknownWord& unknown);

} // namespace spell::ui
