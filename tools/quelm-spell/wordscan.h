#pragma once

#include <QString>

#include <functional>
#include <string>

// A word of the text as the spell check meets it.
struct ScannedWord {
    std::string oem;  // dictionary character set, as looked up
    QStringView text; // the word as it stands in the text
    int start;        // UTF-16 position in the text
};

// What the scan passes over besides words shorter than two characters and numbers.
struct ScanRules {
    // The words of web and e-mail addresses and file paths, and words with digits.
    bool skipAddresses = true;
    // The text goes on a run without a space that began more than MaxAddressLength before it.
    bool continuesLongRun = false;
};

// Every word the spell check looks up, in order: words shorter than two characters, numbers and
// what the rules skip are passed over, as the check passes over them.
void scanCheckedWords(const QString& text, ScanRules rules,
                      const std::function<void(const ScannedWord&)>& visit);
