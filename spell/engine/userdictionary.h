#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace spell {

// The user dictionary's words (code page 437 bytes), sorted by the locale-aware comparison that
// ignores letter case; an entry equal to one already there under that comparison is not added.
class TUserWords {
public:
    TUserWords();

    // False when an equal entry is already there.
    bool add(const std::string& word);
    // Search by halving, letter case ignored.
    bool contains(const std::string& word) const;
    void clear();
    int count() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    // The entries in their order.
    std::vector<std::string> words() const;

    // Adds every line of a user dictionary file: a line ends at CR, LF or CR LF, a zero byte ends
    // the text, lines are taken as they are.
    void addLines(const QByteArray& text);
    // The file's content: every entry followed by CR LF, in order.
    QByteArray toText() const;

private:
    struct Entry {
        std::string word;
        QString key; // the Unicode form the comparison works on
    };
    int compare(const QString& a, const QString& b) const;
    std::vector<Entry>::const_iterator lowerBound(const QString& key) const;

    std::vector<Entry> entries_;
};

// The text of a user dictionary file in the dictionary character set. A file that is valid UTF-8
// and holds characters outside ASCII was written in UTF-8 by another program: its words are
// converted to code page 437 (a byte-order mark dropped), and a word with a character that code
// page lacks is left out, as no word of a text could match it.
struct UserDictionaryText {
    QByteArray oem;
    bool utf8 = false;
};
UserDictionaryText userDictionaryText(const QByteArray& file);

// The lines of a user dictionary file.
std::vector<std::string> userDictionaryLines(const QByteArray& text);

} // namespace spell
