#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace spell {

class TDictionary;

// Suggestion lists of an open dictionary. Both take and give text in the display character set,
// give at most max entries (max is 1 to 255; more counts as 255, none or less as an empty list)
// in the letter case of the given text, and throw TEDictionaryCorrupt when the dictionary's tree
// is not one.

// With a second dictionary (TDictionary::SetSecondDictionary) both lists hold the first
// dictionary's words first, then the second's that are not listed yet, each part in its own order.

// For a misspelt word: every split into two known words ("a lot"), then the sound-alike words
// of the dictionary, most similar first.
QStringList GetSuggestions(TDictionary& dictionary, const QString& word, int max);

// While a replacement is typed: the dictionary words that begin with text, in dictionary order;
// text itself is never listed. The user dictionary takes no part.
QStringList GetQuickSuggestions(TDictionary& dictionary, const QString& text, int max);

// Appends the words of more that result lacks, until it holds max.
void appendNew(std::vector<std::string>& result, const std::vector<std::string>& more, int max);

} // namespace spell
