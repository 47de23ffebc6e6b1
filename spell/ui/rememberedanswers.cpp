/*
 * Remembers words to skip and words to replace for later questions in the same run. Words are
 * lowered both when stored and when searched, so the two sides always match.
 */
#include "spell/ui/rememberedanswers.h"

#include <algorithm>

namespace spell::ui {

std::string asciiLower(std::string word) {
    for (char& ch : word) {
        // Only the 26 ASCII letters change; accented bytes stay, whatever the locale.
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    }
    return word;
}

bool equalsIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    const auto lower = [](QChar c) {
        return c >= u'A' && c <= u'Z' ? QChar(c.unicode() - u'A' + u'a') : c;
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

void RememberedAnswers::skipAll(const std::string& word) {
    SkipAllList_.push_back(asciiLower(word));
}

bool RememberedAnswers::isSkipped(const std::string& word) const {
    return std::find(SkipAllList_.begin(), SkipAllList_.end(), asciiLower(word)) !=
           SkipAllList_.end();
}

void RememberedAnswers::replaceAll(const std::string& word, const QString& replacement) {
    // The two lists are parallel: a word and its replacement share an index, so they must grow
    // together.
    ReplaceAllFrom_.push_back(asciiLower(word));
    ReplaceAllTo_.push_back(replacement);
}

// The pointer leads into ReplaceAllTo_ and may dangle after the next replaceAll. For a word stored
// twice the earlier replacement is found.
const QString* RememberedAnswers::replacementFor(const std::string& word) const {
    const auto at = std::find(ReplaceAllFrom_.begin(), ReplaceAllFrom_.end(), asciiLower(word));
    return at == ReplaceAllFrom_.end() ? nullptr : &ReplaceAllTo_[at - ReplaceAllFrom_.begin()];
}

} // namespace spell::ui
