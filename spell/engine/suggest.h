#pragma once

#include <QString>
#include <QStringList>

namespace spell {

class TDictionary;

// Suggestion lists of an open dictionary. Both take and give text in the display character set,
// give at most max entries (max is 1 to 255; more counts as 255, none or less as an empty list)
// in the letter case of the given text, and throw TEDictionaryCorrupt when the dictionary's tree
// is not one.

// For a misspelt word: every split into two known words ("a lot"), then the sound-alike words
// of the dictionary, most similar first.
QStringList GetSuggestions(TDictionary& dictionary, const QString& word, int max);

// While a replacement is typed: the dictionary words that begin with text, in dictionary order;
// text itself is never listed. The user dictionary takes no part.
QStringList GetQuickSuggestions(TDictionary& dictionary, const QString& text, int max);

} // namespace spell
