/*
 * Decides which words of a text a check passes over. A word holding a digit is skipped at once;
 * otherwise the run between breaks around it is found and tested for the shape of a web address,
 * an e-mail address or a path. The bounds and verdict of that run stay in the object, so later
 * words of the same run are answered without another scan.
 */
#include "spell/engine/skippedwords.h"

#include "spell/engine/charsets.h"

#include <algorithm>

namespace spell {

namespace {

constexpr bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only text is folded, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == lower;
           });
}

bool isWordByte(char c) {
    return isWordChar(static_cast<unsigned char>(c));
}

// scheme://rest, the scheme a letter followed by letters, digits, '+', '-' or '.'.
bool isSchemeUrl(std::string_view s) {
    const std::size_t colon = s.find("://");
    if (colon == std::string_view::npos || colon == 0 || colon + 3 >= s.size())
        return false;
    // Walks back from the colon, so text glued on in front does not hide the scheme: x=http stops
    // after the '='. In 1http the digit is taken in, and the run fails for not beginning with a
    // letter.
    std::size_t first = colon;
    while (first > 0 && (isAsciiLetter(s[first - 1]) || isDigitChar(s[first - 1]) ||
                         s[first - 1] == '+' || s[first - 1] == '-' || s[first - 1] == '.'))
        --first;
    return first < colon && isAsciiLetter(s[first]);
}

// name@host.domain: a word character on either side of the '@', and a dot in the host that a
// word character follows.
bool isEmail(std::string_view s) {
    const std::size_t at = s.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= s.size() || !isWordByte(s[at - 1]) ||
        !isWordByte(s[at + 1]))
        return false;
    // Stops one short of the end so that s[i + 1] exists.
    for (std::size_t i = at + 2; i + 1 < s.size(); ++i) {
        if (s[i] == '.' && isWordByte(s[i + 1]))
            return true;
    }
    return false;
}

bool isPath(std::string_view s) {
    if (s.size() >= 2 && s[0] == '/' && (isWordByte(s[1]) || s[1] == '.'))
        return true;
    // The bare prefix is not enough: ../ with its three characters fails, ../a passes.
    if (s.starts_with("~/") || s.starts_with("./") || s.starts_with("../") || s.starts_with("\\\\"))
        return s.size() > 3;
    return s.size() >= 4 && isAsciiLetter(s[0]) && s[1] == ':' && (s[2] == '\\' || s[2] == '/');
}

} // namespace

bool isAddress(std::string_view run) {
    const std::size_t lead = run.find_first_not_of("([{<\"'");
    if (lead == std::string_view::npos)
        return false;
    const std::string_view s = run.substr(lead);
    return isSchemeUrl(s) || (startsWithNoCase(s, "www.") && s.size() > 4 && isWordByte(s[4])) ||
           isEmail(s) || isPath(s);
}

bool hasDigit(std::string_view word) {
    return std::any_of(word.begin(), word.end(),
                       [](char c) { return isDigitChar(static_cast<unsigned char>(c)); });
}

SkippedWords::SkippedWords(std::string_view text, bool firstRunLong, bool lastRunLong)
    : text_(text), firstRunLong_(firstRunLong), lastRunLong_(lastRunLong) {}

bool SkippedWords::skips(int start, int end) {
    if (hasDigit(text_.substr(std::size_t(start), std::size_t(end - start))))
        return true;
    // The initial runEnd_ of -1 sends the first word through the scan.
    if (start < runStart_ || end > runEnd_) {
        const int size = int(text_.size());
        const auto breaks = [this](int i) {
            return isRunBreak(static_cast<unsigned char>(text_[std::size_t(i)]));
        };
        // One past MaxAddressLength is enough to know that the run is too long.
        int from = start;
        while (from > 0 && !breaks(from - 1) && end - from <= MaxAddressLength)
            --from;
        // As far beyond the word, so that the words of a long run are judged a stretch at a time.
        int to = end;
        while (to < size && !breaks(to) && to - end <= MaxAddressLength)
            ++to;
        // Deep inside a run of 10000 characters, from stops 2049 before end and to 2049 after it,
        // so a stretch of 4098 is ruled out at once. A run cut off at an edge of the text may look
        // short here, hence the two flags.
        const bool tooLong = to - from > MaxAddressLength || (from == 0 && firstRunLong_) ||
                             (to == size && lastRunLong_);
        runStart_ = from;
        runEnd_ = to;
        runIsAddress_ =
            !tooLong && isAddress(text_.substr(std::size_t(from), std::size_t(to - from)));
    }
    return runIsAddress_;
}

} // namespace spell
