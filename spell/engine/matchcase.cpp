/*
 * Gives suggestions the letter case of the typed text. FixSuggestions converts each dictionary
 * entry to display characters and passes it to MatchCase, which looks at the first two characters
 * typed, then either capitalises the entry through the accent table or lower-cases its A-Z.
 * lowerCaseAZ does the plain folding on dictionary bytes, before conversion.
 */
#include "spell/engine/matchcase.h"

#include "spell/engine/charsets.h"

#include <string_view>

namespace spell {

namespace {

// The accented lower-case letters and their capitals (Latin-1, as in code page 1252).
constexpr std::u16string_view AccentFrom = u"üéâäàåçêëèïîìæôöòûùÿáíóúñ";
// Paired with AccentFrom by position: ü at index 0 becomes Ü, â at index 2 becomes plain A. An
// added letter needs its capital at the same index.
constexpr std::u16string_view AccentTo = u"ÜÉAÄAÅÇEEEIIIÆOÖOUUYAIOUÑ";
static_assert(AccentFrom.size() == 25 && AccentTo.size() == 25);

QChar lowerAZ(QChar c) {
    const char16_t u = c.unicode();
    return u >= 'A' && u <= 'Z' ? QChar(char16_t(u - 'A' + 'a')) : c;
}

// Also true of digits and apostrophes, which have no other capital.
bool isCapital(QChar c) {
    return UpCaseAccented(c) == c;
}

} // namespace

std::string lowerCaseAZ(std::string word) {
    for (char& c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

QChar UpCaseAccented(QChar c) {
    const char16_t u = c.unicode();
    const std::size_t accent = AccentFrom.find(u);
    if (accent != std::u16string_view::npos)
        return QChar(AccentTo[accent]);
    if (u >= 'a' && u <= 'z')
        return QChar(char16_t(u - 'a' + 'A'));
    return c;
}

QString UpperCaseAccented(const QString& word) {
    QString result = word.left(MaxWordLength);
    for (QChar& c : result)
        c = UpCaseAccented(c);
    return result;
}

QString MatchCase(const QString& s, const QString& given) {
    if (given.isEmpty())
        return s;
    // For "the", a given "Teh" probes 'e' and yields "The", while "TEH" probes 'E' and yields
    // "THE".
    const QChar probe = given.size() > 1 ? given[1] : given[0];
    if (isCapital(probe))
        return UpperCaseAccented(s);
    QString result = s;
    for (QChar& c : result)
        c = lowerAZ(c);
    if (!result.isEmpty() && isCapital(given[0]))
        result[0] = UpCaseAccented(result[0]);
    return result;
}

QStringList FixSuggestions(const std::vector<std::string>& list, const QString& given) {
    QStringList result;
    result.reserve(static_cast<qsizetype>(list.size()));
    for (const std::string& entry : list)
        result.append(MatchCase(OemToDisplay(entry), given));
    return result;
}

} // namespace spell
