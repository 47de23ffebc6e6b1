/*
 * Converts the lines of a word list to lookup form and sorts them into kept words, possessives and
 * dropped lines. Possessives wait until the plain words are sorted and unique, because only then
 * can their bases be looked up. The bases not found are added, and a second sort restores the
 * order.
 */
#include "tools/mkdct/wordlist.h"

#include "spell/engine/charsets.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <variant>

using namespace spell;

namespace {

// The first unsuitable character decides the reason; length is checked only after the whole line
// has converted.
std::variant<std::string, DropReason> dictionaryForm(const QString& line) {
    std::string word;
    for (const QChar ch : line) {
        const int code = unicodeToCp437(ch.unicode());
        if (code < 0)
            return DropReason::NotInCodePage;
        if (!isWordChar(static_cast<unsigned char>(code)))
            return DropReason::NotWordChar;
        word += (code >= 'A' && code <= 'Z') ? char(code - 'A' + 'a') : char(code);
    }
    if (word.size() > size_t(MaxWordLength))
        return DropReason::TooLong;
    // Caught here, or readWordList() would strip it to an empty base word. 'S arrives folded and
    // matches too.
    if (word == "'s")
        return DropReason::Possessive;
    return word;
}

} // namespace

WordListResult readWordList(const QByteArray& utf8) {
    WordListResult result;
    // A lookup strips a final 's, so X's is found when X is: stored as X unless X is listed.
    std::vector<std::pair<std::string, QByteArray>> possessives;
    for (const QByteArray& raw : utf8.split('\n')) {
        // Trimming also removes the carriage return of a CRLF line.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        ++result.lines;
        const auto form = dictionaryForm(QString::fromUtf8(line));
        if (const auto* reason = std::get_if<DropReason>(&form))
            result.dropped[size_t(*reason)].push_back(line);
        else if (const std::string& word = std::get<std::string>(form); word.ends_with("'s"))
            possessives.emplace_back(word.substr(0, word.size() - 2), line);
        else
            result.words.push_back(word);
    }
    std::sort(result.words.begin(), result.words.end());
    const auto unique = std::unique(result.words.begin(), result.words.end());
    // Three lines "Cat", "cat" and "CAT" count as 2 duplicates.
    result.duplicates = int(result.words.end() - unique);
    result.words.erase(unique, result.words.end());

    result.possessives = int(possessives.size());
    // Bases are appended behind this point, unsorted, so the binary search must stop here. Two
    // equal possessives are therefore both reported.
    const size_t listed = result.words.size();
    for (const auto& [base, line] : possessives) {
        if (std::binary_search(result.words.begin(), result.words.begin() + std::ptrdiff_t(listed),
                               base))
            continue;
        result.possessiveBases.push_back(line);
        result.words.push_back(base);
    }
    std::sort(result.words.begin(), result.words.end());
    // Merges bases added twice; these do not count in `duplicates`.
    result.words.erase(std::unique(result.words.begin(), result.words.end()), result.words.end());
    return result;
}
