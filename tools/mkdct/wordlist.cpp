/*
 * Turns raw words into a sorted list of unique dictionary forms with a parallel list of ranks, and
 * trims such a list to a node budget. Words enter through addList or addForms, pass through add
 * and dictionaryForm, and wait in entries_ or possessives_, while refused ones go to
 * result_.dropped. Repeats across sources and forbidden words are settled in finish, which moves
 * the result out, so a builder is good for one finish. keepWithin works on the finished list and
 * relies on its order.
 */
#include "tools/mkdct/wordlist.h"

#include "spell/engine/charsets.h"

#include <QList>
#include <algorithm>
#include <variant>

using namespace spell;

namespace {

// Gives the form to store or the reason for refusal. Characters are tested before length, so an
// overlong word with a bad character is not reported as TooLong.
std::variant<std::string, DropReason> dictionaryForm(QString word) {
    // Invisible format characters (a soft hyphen, a direction mark) are no part of a word.
    word.removeIf([](QChar ch) { return ch.category() == QChar::Other_Format; });
    std::string form = displayToOemText(word);
    for (qsizetype i = 0; i < word.size(); ++i) {
        // Pairs word[i] with form[i], which holds only while the conversion gives one byte per
        // UTF-16 unit.
        char& code = form[size_t(i)];
        // A '?' that the source does not have marks a character without a fit; a typed '?' goes on
        // to the next test.
        if (code == '?' && word[i] != u'?')
            return DropReason::NotInCodePage;
        if (!isWordChar(static_cast<unsigned char>(code)))
            return DropReason::NotWordChar;
        if (code >= 'A' && code <= 'Z')
            code = char(code - 'A' + 'a');
    }
    if (form.size() > size_t(MaxWordLength))
        return DropReason::TooLong;
    // Folding has run by now, so a lone 'S is refused here too.
    if (form == "'s")
        return DropReason::Possessive;
    return form;
}

size_t commonPrefix(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Nodes of the tree of the words whose rank is at most `rank`.
std::uint64_t nodesUpTo(const WordListResult& list, std::uint16_t rank) {
    std::uint64_t nodes = 0;
    const std::string* previous = nullptr;
    static const std::string none;
    for (size_t i = 0; i < list.words.size(); ++i) {
        // A skipped word leaves `previous` alone, so the next one is compared with the last word
        // counted.
        if (list.ranks[i] > rank)
            continue;
        const std::string& word = list.words[i];
        // In sorted order the word before shares the longest prefix, so only the letters past it
        // need new nodes: car, card, cat give 3 + 1 + 1 = 5.
        nodes += word.size() - commonPrefix(previous ? *previous : none, word);
        previous = &word;
    }
    return nodes;
}

} // namespace

void WordListBuilder::add(const QString& word, int affixes, const QByteArray& line,
                          std::vector<Entry>& into) {
    const auto form = dictionaryForm(word);
    if (const auto* reason = std::get_if<DropReason>(&form)) {
        // Forms from addForms come with a null line, so the word itself is recorded.
        result_.dropped[size_t(*reason)].push_back(line.isNull() ? word.toUtf8() : line);
        return;
    }
    const std::string& stored = std::get<std::string>(form);
    // One affix outweighs any length: 50 letters without affixes rank 50, 4 letters with one affix
    // rank 68.
    const auto rank = std::uint16_t(affixes * RankPerAffix + int(stored.size()));
    // A lookup strips a final 's, so X's is found when X is: stored as X unless X is listed.
    if (stored.ends_with("'s"))
        possessives_.emplace_back(stored.substr(0, stored.size() - 2),
                                  line.isNull() ? word.toUtf8() : line);
    else
        into.push_back({stored, rank});
    // A lookup folds only A-Z, so a word that starts with an accented small letter is stored
    // as it stands at the start of a sentence too.
    if (!word.isEmpty() && word[0].unicode() > 127 && word[0].isLower())
        addVariant(word[0].toUpper() + word.mid(1), rank, into);
    // Only a last letter made of a plain vowel and one mark qualifies; ñ splits into n and a tilde
    // and is passed over. The variant takes the rank of the original, although it is one character
    // longer.
    if (apostropheAccents_ && !word.isEmpty() && word.back().unicode() > 127) {
        const QString base = word.back().decomposition();
        if (base.size() == 2 && QStringLiteral("aeiouAEIOU").contains(base[0]))
            addVariant(word.chopped(1) + base[0] + u'\'', rank, into);
    }
}

// A variant that cannot be stored is let go without a record, as the word it came from has been
// handled already.
void WordListBuilder::addVariant(const QString& word, std::uint16_t rank,
                                 std::vector<Entry>& into) {
    const auto form = dictionaryForm(word);
    if (const auto* stored = std::get_if<std::string>(&form); stored && !stored->ends_with("'s"))
        into.push_back({*stored, rank});
}

void WordListBuilder::addList(const QByteArray& utf8) {
    for (const QByteArray& raw : utf8.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        ++result_.lines;
        add(QString::fromUtf8(line), 0, line, entries_);
    }
}

void WordListBuilder::addForms(const std::vector<ExpandedForm>& forms) {
    // The forms of one stem repeat each other often; folding them here keeps the whole list small.
    stemForms_.clear();
    for (const ExpandedForm& form : forms)
        add(form.text, form.affixes, {}, stemForms_);
    result_.lines += int(forms.size());
    // Among equal words the lowest rank sorts first and is the one unique keeps: walk with ranks
    // 132 and 68 stays at 68.
    std::sort(stemForms_.begin(), stemForms_.end());
    auto last = std::unique(stemForms_.begin(), stemForms_.end(),
                            [](const Entry& a, const Entry& b) { return a.word == b.word; });
    result_.duplicates += int(stemForms_.end() - last);
    entries_.insert(entries_.end(), std::make_move_iterator(stemForms_.begin()),
                    std::make_move_iterator(last));
}

// The word is only collected here and compared in finish, so it may come before or after the words
// it takes out. It gets the same folding, or it would not match them.
void WordListBuilder::forbid(const QString& word) {
    const auto form = dictionaryForm(word);
    if (const auto* stored = std::get_if<std::string>(&form))
        forbidden_.push_back(*stored);
}

WordListResult WordListBuilder::finish() {
    std::sort(entries_.begin(), entries_.end());
    std::sort(forbidden_.begin(), forbidden_.end());
    auto& words = result_.words;
    auto& ranks = result_.ranks;
    words.reserve(entries_.size());
    for (Entry& entry : entries_) {
        if (!words.empty() && words.back() == entry.word) {
            ++result_.duplicates;
            continue;
        }
        // A forbidden word never reaches `words`, so each repeat of it counts as forbidden, not as
        // a duplicate.
        if (std::binary_search(forbidden_.begin(), forbidden_.end(), entry.word)) {
            ++result_.forbidden;
            continue;
        }
        words.push_back(std::move(entry.word));
        ranks.push_back(entry.rank);
    }
    entries_ = {};

    result_.possessives = int(possessives_.size());
    std::vector<Entry> bases;
    for (auto& [base, line] : possessives_) {
        // The search needs `words` complete and sorted, so missing bases gather in a list of their
        // own until the loop is over.
        if (base.empty() || std::binary_search(words.begin(), words.end(), base))
            continue;
        result_.possessiveBases.push_back(line);
        bases.push_back({std::move(base), std::uint16_t(line.size())});
    }
    possessives_ = {};
    if (!bases.empty()) {
        std::sort(bases.begin(), bases.end());
        // Sorting words and ranks as pairs keeps the two lists parallel. Two lines with the same
        // missing base leave one word here, though both stay in possessiveBases.
        for (size_t i = 0; i < words.size(); ++i)
            bases.push_back({std::move(words[i]), ranks[i]});
        std::sort(bases.begin(), bases.end());
        words.clear();
        ranks.clear();
        for (Entry& entry : bases) {
            if (!words.empty() && words.back() == entry.word)
                continue;
            words.push_back(std::move(entry.word));
            ranks.push_back(entry.rank);
        }
    }
    return std::move(result_);
}

WordListResult readWordList(const QByteArray& utf8) {
    WordListBuilder builder;
    builder.addList(utf8);
    return builder.finish();
}

std::uint64_t treeNodes(const std::vector<std::string>& words) {
    std::uint64_t nodes = 0;
    // Needs sorted words: cat, do, dog give 3 + 2 + 1 = 6, but do, cat, dog would give 8.
    for (size_t i = 0; i < words.size(); ++i)
        nodes += words[i].size() - (i > 0 ? commonPrefix(words[i - 1], words[i]) : 0);
    return nodes;
}

size_t keepWithin(WordListResult& list, std::uint64_t maxNodes) {
    // The distinct ranks are the possible cuts; words of one rank stay or go together.
    std::vector<std::uint16_t> ranks(list.ranks);
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    if (ranks.empty() || nodesUpTo(list, ranks.back()) <= maxNodes)
        return 0;
    // The highest rank whose words, with all of lower rank, still fit.
    size_t lo = 0, hi = ranks.size() - 1; // ranks[hi] does not fit
    // Works because the node count never falls as the rank rises. With counts 10, 40, 90, 120 and
    // a limit of 60, mid 1 fits, mid 2 does not, and lo ends at 2, the first rank to drop.
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (nodesUpTo(list, ranks[mid]) <= maxNodes)
            lo = mid + 1;
        else
            hi = mid;
    }
    const std::uint16_t limit = lo > 0 ? ranks[lo - 1] : 0;
    size_t kept = 0;
    for (size_t i = 0; i < list.words.size(); ++i) {
        // With lo at 0 even the lowest rank is too big, so the whole list goes.
        if (lo == 0 || list.ranks[i] > limit)
            continue;
        // Closes the gaps in place and in order, so the list stays sorted; the test avoids moving
        // a string onto itself.
        if (kept != i) {
            list.words[kept] = std::move(list.words[i]);
            list.ranks[kept] = list.ranks[i];
        }
        ++kept;
    }
    const size_t dropped = list.words.size() - kept;
    list.words.resize(kept);
    list.ranks.resize(kept);
    return dropped;
}
