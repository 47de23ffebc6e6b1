/*
 * Walks the words of a text in dictionary codes and hands each one to be checked to the visitor,
 * with its place in the original.
 */
#include "wordscan.h"

#include "spell/engine/bufferpchar.h"
#include "spell/engine/charsets.h"

using namespace spell;

void scanCheckedWords(const QString& text, const std::function<void(const ScannedWord&)>& visit) {
    // One dictionary-set code per UTF-16 unit, so buffer positions index the text itself.
    const std::string oemText = displayToOemText(text);
    auto buffer = TPCharBuffer::CreateForText(oemText);
    for (std::string word = buffer->NextWord(); !word.empty(); word = buffer->NextWord()) {
        if (word.size() < 2 || buffer->isNumber()) {
            continue;
        }
        // Buffer positions count from 1 and wordEnd() lies just past the word: "teh" opening the
        // text has 1 and 4, giving start 0 and length 3.
        const int start = buffer->wordStart() - 1;
        visit({word, QStringView(text).mid(start, buffer->wordEnd() - buffer->wordStart()), start});
    }
}
