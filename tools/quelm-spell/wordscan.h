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

// Every word the spell check looks up, in order: words shorter than two characters and numbers
// are passed over, as the check passes over them.
void scanCheckedWords(const QString& text, const std::function<void(const ScannedWord&)>& visit);
