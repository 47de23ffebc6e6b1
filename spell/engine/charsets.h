#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace spell {

// The two character sets of the spelling engine. The display set is what controls and dialogs
// show: Unicode text restricted to what code page 1252 holds. The dictionary set is code page 437
// bytes: buffers, dictionary files, the user dictionary and every lookup use it.

// Words inside the engine are at most this many characters.
constexpr int MaxWordLength = 50;

// Standard mapping tables of the two code pages.
char16_t cp437ToUnicode(unsigned char code);
char16_t cp1252ToUnicode(unsigned char code);
// Exact reverse mappings: the code, or -1 when the code page has no such character.
int unicodeToCp437(char16_t ch);
int unicodeToCp1252(char16_t ch);

// The first 50 characters of a word converted between the sets. A character the target set
// lacks gets a best fit (the base letter of an accented letter, a plain quote for a curly one)
// and otherwise '?'.
std::string DisplayToOem(const QString& word);
QString OemToDisplay(const std::string& word);

// Whole-text conversions, one code per UTF-16 unit so that positions stay the control's.
void displayToOemInto(QStringView text, char* out);
std::string displayToOemText(QStringView text);
QString oemToDisplayText(std::string_view text);

// WordChars: apostrophe, digits, A-Z, a-z and 128-165 (accented letters and currency signs).
constexpr bool isWordChar(unsigned char code) {
    return code == 39 || (code >= 48 && code <= 57) || (code >= 65 && code <= 90) ||
           (code >= 97 && code <= 122) || (code >= 128 && code <= 165);
}

// DigitChars: 0-9.
constexpr bool isDigitChar(unsigned char code) {
    return code >= 48 && code <= 57;
}

} // namespace spell
