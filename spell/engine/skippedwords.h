#pragma once

#include <string_view>

namespace spell {

// A run of text without a space that is longer than this is never taken for an address: no
// browser or mail program takes one that long, and the look for the run's ends stays bounded.
constexpr int MaxAddressLength = 2048;

// Whether a run of non-space characters (code page 437) is a web address (scheme://…, www.…),
// an e-mail address or a file path (/usr/…, ~/…, ./…, ../…, C:\…, \\server\…). Opening brackets
// and quotes in front of it do not count.
bool isAddress(std::string_view run);

// Whether the word holds a digit (3rd, mp3, utf8).
bool hasDigit(std::string_view word);

// Which words of a text (code page 437) a check passes over when it skips addresses: the words
// of a run that is an address, and words with digits. Words are asked about in reading order;
// each run is classified once, so a check of the whole text stays linear in its length.
class SkippedWords {
public:
    SkippedWords() = default;
    // `firstRunLong` and `lastRunLong`: the text is a piece of a longer one whose run of
    // non-space characters goes on past its start or end for more than MaxAddressLength.
    explicit SkippedWords(std::string_view text, bool firstRunLong = false,
                          bool lastRunLong = false);

    // The word [start, end) of the text, 0-based.
    bool skips(int start, int end);

private:
    std::string_view text_;
    bool firstRunLong_ = false;
    bool lastRunLong_ = false;
    // The run classified last and what it is.
    int runStart_ = 0;
    int runEnd_ = -1;
    bool runIsAddress_ = false;
};

// Whether a character separates runs: a space, a tab, a line break, a no-break space or the end
// of the text.
constexpr bool isRunBreak(unsigned char code) {
    return code == ' ' || code == '\t' || code == '\r' || code == '\n' || code == '\f' ||
           code == '\v' || code == 0 || code == 255;
}

} // namespace spell
