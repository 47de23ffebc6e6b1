#pragma once

#include "platform/core/prompts.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace spell {
class TDictionary;
}

// Where the build puts ENGLISH.DCT: beside the benchmark.
QString englishDictionaryPath();

// Answers every box OK: no benchmark opens a second dictionary.
class SilentPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString&, platform::Buttons) override {
        return platform::Answer::Ok;
    }
};

// The prose every checker is measured on: the fortune files of Debian's fortunes package, the
// plain files only (the .dat files are indexes, the .u8 names are links to the plain files).
QStringList fortuneFiles();

// The words a spell check meets in those files, in text order: what TPCharBuffer::NextWord
// yields, less the words the check loop skips (shorter than two characters, numbers).
struct FortuneText {
    std::vector<std::string> oem;  // code page 437, as Lookup takes them
    std::vector<std::string> utf8; // the same words for Aspell and Hunspell
    qint64 bytes = 0;
    int files = 0;
};
const FortuneText& fortuneText();

// One sample in the forms the three checkers take.
struct WordSample {
    std::vector<QString> display;  // GetSuggestions and GetQuickSuggestions
    std::vector<std::string> utf8; // Aspell and Hunspell
};

// The first `count` distinct words of the text that `dictionary` does not know.
WordSample unknownWords(spell::TDictionary& dictionary, std::size_t count);
// The first three letters of known words longer than that, as typed: the first `count`
// distinct ones.
WordSample typedBeginnings(spell::TDictionary& dictionary, std::size_t count);
