#include "wordscan.h"

#include "spell/engine/bufferpchar.h"
#include "spell/engine/charsets.h"
#include "spell/engine/skippedwords.h"

using namespace spell;

void scanCheckedWords(const QString& text, ScanRules rules,
                      const std::function<void(const ScannedWord&)>& visit) {
    // One dictionary-set code per UTF-16 unit, so buffer positions index the text itself.
    const std::string oemText = displayToOemText(text);
    auto buffer = TPCharBuffer::CreateForText(oemText);
    SkippedWords skipped(oemText, rules.continuesLongRun);
    for (std::string word = buffer->NextWord(); !word.empty(); word = buffer->NextWord()) {
        if (word.size() < 2 || buffer->isNumber()) {
            continue;
        }
        if (rules.skipAddresses && skipped.skips(buffer->wordStart() - 1, buffer->wordEnd() - 1)) {
            continue;
        }
        const int start = buffer->wordStart() - 1;
        visit({word, QStringView(text).mid(start, buffer->wordEnd() - buffer->wordStart()), start});
    }
}
