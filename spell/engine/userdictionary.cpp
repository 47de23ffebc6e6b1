/*
 * Keeps a list of words sorted and free of entries that differ only in letter case, and converts
 * it from and to file text. Each word is stored as code page 437 bytes beside a Unicode key, so a
 * comparison need not decode the stored words again. Order and equality both come from the one
 * shared collator, and the searches by halving hold only while entries_ stays sorted by it. For a
 * file, userDictionaryText first brings UTF-8 into code page bytes, which addLines then splits,
 * sorts and merges.
 */
#include "spell/engine/userdictionary.h"

#include "spell/engine/charsets.h"

#include <QCollator>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace spell {

namespace {

QString unicodeForm(const std::string& word) {
    QString text;
    text.reserve(qsizetype(word.size()));
    for (const char c : word)
        text.append(QChar(cp437ToUnicode(static_cast<unsigned char>(c))));
    return text;
}

// Built on the first call and shared by every list. Its options decide both the order and which
// words count as equal, so they must not change while a list holds entries.
const QCollator& collator() {
    static const QCollator instance = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return instance;
}

} // namespace

TUserWords::TUserWords() = default;

int TUserWords::compare(const QString& a, const QString& b) const {
    return collator().compare(a, b);
}

// Gives the first entry not below key, or end when all are below it. If an equal entry exists it
// is this one, so callers need to compare just that position.
std::vector<TUserWords::Entry>::const_iterator TUserWords::lowerBound(const QString& key) const {
    return std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [this](const Entry& e, const QString& k) { return compare(e.key, k) < 0; });
}

// With Apple and pear stored, APPLE lands on Apple, compares equal and is refused, so the first
// spelling stays; fig lands on pear and goes in before it, which keeps the order.
bool TUserWords::add(const std::string& word) {
    QString key = unicodeForm(word);
    const auto at = lowerBound(key);
    if (at != entries_.end() && compare(at->key, key) == 0)
        return false;
    entries_.insert(at, Entry{word, std::move(key)});
    return true;
}

bool TUserWords::contains(const std::string& word) const {
    const QString key = unicodeForm(word);
    const auto at = lowerBound(key);
    return at != entries_.end() && compare(at->key, key) == 0;
}

void TUserWords::clear() {
    entries_.clear();
}

std::vector<std::string> TUserWords::words() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const Entry& e : entries_)
        result.push_back(e.word);
    return result;
}

// Sorted once and merged, so that a file in any order loads in O(n log n): inserting line by line
// moved the whole list for every line of a file that was not in order already.
void TUserWords::addLines(const QByteArray& text) {
    std::vector<Entry> lines;
    for (std::string& line : userDictionaryLines(text)) {
        QString key = unicodeForm(line);
        lines.push_back(Entry{std::move(line), std::move(key)});
    }
    const auto less = [this](const Entry& a, const Entry& b) { return compare(a.key, b.key) < 0; };
    // Of equal lines the first in the file stays, as adding them in turn would keep it.
    std::stable_sort(lines.begin(), lines.end(), less);
    // Removes neighbours only, so it depends on the sort above; the merge below in turn relies on
    // no two lines being equal.
    lines.erase(
        std::unique(lines.begin(), lines.end(),
                    [this](const Entry& a, const Entry& b) { return compare(a.key, b.key) == 0; }),
        lines.end());
    // Merges two sorted runs: entries b, d and lines a, B, c, e give a, b, c, d, e. The inner loop
    // stops at a line not below the entry, so one further comparison tells whether they are equal,
    // and one skip is enough.
    std::vector<Entry> merged;
    merged.reserve(entries_.size() + lines.size());
    auto line = lines.begin();
    for (Entry& entry : entries_) {
        for (; line != lines.end() && less(*line, entry); ++line)
            merged.push_back(std::move(*line));
        // An entry already there wins over an equal line.
        if (line != lines.end() && !less(entry, *line))
            ++line;
        merged.push_back(std::move(entry));
    }
    std::move(line, lines.end(), std::back_inserter(merged));
    entries_ = std::move(merged);
}

QByteArray TUserWords::toText() const {
    QByteArray text;
    for (const Entry& e : entries_) {
        text.append(e.word.data(), qsizetype(e.word.size()));
        text.append("\r\n");
    }
    return text;
}

UserDictionaryText userDictionaryText(const QByteArray& file) {
    const qsizetype zero = file.indexOf('\0');
    const QByteArrayView text = QByteArrayView(file).first(zero < 0 ? file.size() : zero);
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return {file, false};
    // Stateless makes a sequence cut off at the end of the text an error instead of input to be
    // continued.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString unicode = decoder.decode(text);
    // Bytes that are not valid UTF-8 are taken to be in the dictionary character set already: é as
    // the single byte 0x82 ends here, and the file comes back unchanged.
    if (decoder.hasError())
        return {file, false};
    // Another editor may write é as e and a combining accent.
    unicode = unicode.normalized(QString::NormalizationForm_C);
    UserDictionaryText result{{}, true};
    for (const QStringView line : QStringView(unicode).split(u'\n', Qt::SkipEmptyParts)) {
        QByteArray word;
        bool fits = true;
        for (const QChar ch : line) {
            if (ch == u'\r' || ch == QChar::ByteOrderMark)
                continue;
            const int code = unicodeToCp437(ch.unicode());
            fits = code >= 0;
            if (!fits)
                break;
            word.append(char(code));
        }
        if (fits && !word.isEmpty())
            result.oem.append(word).append("\r\n");
    }
    return result;
}

// An empty line in the middle yields an empty string, but a line end at the very end adds nothing:
// "a", CR LF, CR LF, "b", CR LF gives "a", "" and "b".
std::vector<std::string> userDictionaryLines(const QByteArray& text) {
    std::vector<std::string> lines;
    const qsizetype zero = text.indexOf('\0');
    const qsizetype end = zero < 0 ? text.size() : zero;
    qsizetype i = 0;
    while (i < end) {
        qsizetype j = i;
        while (j < end && text[j] != '\r' && text[j] != '\n')
            ++j;
        lines.emplace_back(text.constData() + i, size_t(j - i));
        // CR is tested before LF so that the pair CR LF is consumed as one line end, not two.
        if (j < end && text[j] == '\r')
            ++j;
        if (j < end && text[j] == '\n')
            ++j;
        i = j;
    }
    return lines;
}

} // namespace spell
