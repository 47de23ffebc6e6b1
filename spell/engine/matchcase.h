#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace spell {

// Letter case of suggestions, in the display character set.

// word (dictionary character set) with A-Z lower-cased and every other character unchanged.
std::string lowerCaseAZ(std::string word);

// The capital of c: the accented lower-case letters by the accent table (a plain capital where
// code page 437 has no accented one), a-z upper-cased, anything else unchanged.
QChar UpCaseAccented(QChar c);
// Every character through UpCaseAccented; at most 50 characters.
QString UpperCaseAccented(const QString& word);
// s in the letter case of given: all capitals when given's second character (its first, for a
// one-character word) is a capital or no letter; otherwise A-Z lower-cased, with a capital first
// letter when given begins with one. An empty given leaves s unchanged.
QString MatchCase(const QString& s, const QString& given);
// The entries (dictionary character set) converted to the display character set, each in the
// letter case of given.
QStringList FixSuggestions(const std::vector<std::string>& list, const QString& given);

} // namespace spell
