#pragma once

#include "spell/engine/dictionary.h"
#include "support/fortunes.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <string>

struct AspellSpeller;
class Hunspell;

// The three checkers, each opened on its American English dictionary and given words in the
// encoding it works in, so that no conversion is timed.

class QuelmChecker {
public:
    // ENGLISH.DCT beside the benchmark, with no user dictionary. Throws when it cannot be opened.
    QuelmChecker();
    ~QuelmChecker();
    bool check(const std::string& oem) { return dictionary_.Lookup(oem); }
    std::size_t suggest(const QString& word);
    std::size_t quickSuggest(const QString& typed);
    spell::TDictionary& dictionary() { return dictionary_; }

private:
    SilentPrompts prompts_;
    spell::TDictionary dictionary_;
};

class AspellChecker {
public:
    // en_US from aspell-en, UTF-8 words, suggesting in `sugMode` ("ultra", "fast", "normal",
    // ...; null: Aspell's default, normal). Throws when Aspell cannot make the speller.
    explicit AspellChecker(const char* sugMode = nullptr);
    ~AspellChecker();
    AspellChecker(const AspellChecker&) = delete;
    AspellChecker& operator=(const AspellChecker&) = delete;
    bool check(const std::string& utf8);
    // Copies the list out, as a caller that shows it would.
    std::size_t suggest(const std::string& utf8);

private:
    AspellSpeller* speller_ = nullptr;
};

// Aspell's quicker suggestion modes, with shorter lists than the default's.
struct AspellUltraChecker : AspellChecker {
    AspellUltraChecker() : AspellChecker("ultra") {}
};
struct AspellFastChecker : AspellChecker {
    AspellFastChecker() : AspellChecker("fast") {}
};

class HunspellChecker {
public:
    // en_US from hunspell-en-us.
    HunspellChecker();
    ~HunspellChecker();
    bool check(const std::string& utf8);
    std::size_t suggest(const std::string& utf8);

private:
    std::unique_ptr<Hunspell> hunspell_;
};
