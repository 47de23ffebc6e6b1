/*
 * Wraps the program's own dictionary, Aspell and Hunspell in classes of similar shape, so that a
 * caller can time them alike. Each constructor loads its dictionary once, and the later calls only
 * check or suggest. Suggestion calls build the whole list but return just its length.
 */
#include "checkers.h"

#include "spell/engine/dictionarysource.h"
#include "spell/engine/suggest.h"

#include <QFileInfo>
#include <aspell.h>
#include <hunspell.hxx>
#include <stdexcept>
#include <vector>

using namespace spell;

namespace {
// The suggestion count the spell dialog and quelm-spell ask for by default.
constexpr int SuggestionCount = 10;
} // namespace

QuelmChecker::QuelmChecker() : dictionary_(prompts_) {
    dictionary_.Open(fileDictionarySource(englishDictionaryPath()), QString());
}

QuelmChecker::~QuelmChecker() = default;

std::size_t QuelmChecker::suggest(const QString& word) {
    return std::size_t(GetSuggestions(dictionary_, word, SuggestionCount).size());
}

std::size_t QuelmChecker::quickSuggest(const QString& typed) {
    return std::size_t(GetQuickSuggestions(dictionary_, typed, SuggestionCount).size());
}

AspellChecker::AspellChecker(const char* sugMode) {
    AspellConfig* config = new_aspell_config();
    aspell_config_replace(config, "lang", "en_US");
    aspell_config_replace(config, "encoding", "utf-8");
    // With null the key is left alone and Aspell's default holds.
    if (sugMode)
        aspell_config_replace(config, "sug-mode", sugMode);
    // The result is either an error or a speller, and must be tested before it is converted. The
    // speller keeps its own copy of the configuration, which can go at once.
    AspellCanHaveError* made = new_aspell_speller(config);
    delete_aspell_config(config);
    if (aspell_error_number(made) != 0) {
        // Copied first, because the message belongs to the object deleted next.
        const std::string why = aspell_error_message(made);
        delete_aspell_can_have_error(made);
        throw std::runtime_error("aspell: " + why);
    }
    // From here the speller is owned by this object and freed in the destructor.
    speller_ = to_aspell_speller(made);
}

AspellChecker::~AspellChecker() {
    delete_aspell_speller(speller_);
}

bool AspellChecker::check(const std::string& utf8) {
    // Aspell answers 1 for a known word, 0 for an unknown one and -1 for an error, so an error
    // counts as unknown.
    return aspell_speller_check(speller_, utf8.data(), int(utf8.size())) == 1;
}

std::size_t AspellChecker::suggest(const std::string& utf8) {
    // The list belongs to the speller and is not freed here; the enumeration made from it is the
    // caller's to delete.
    const AspellWordList* list = aspell_speller_suggest(speller_, utf8.data(), int(utf8.size()));
    std::vector<std::string> words;
    AspellStringEnumeration* each = aspell_word_list_elements(list);
    while (const char* word = aspell_string_enumeration_next(each))
        words.emplace_back(word);
    delete_aspell_string_enumeration(each);
    return words.size();
}

HunspellChecker::HunspellChecker() {
    const char* aff = "/usr/share/hunspell/en_US.aff";
    const char* dic = "/usr/share/hunspell/en_US.dic";
    // Hunspell itself only warns on stderr and then knows no word at all.
    if (!QFileInfo::exists(QString::fromLatin1(aff)) ||
        !QFileInfo::exists(QString::fromLatin1(dic)))
        throw std::runtime_error("hunspell: en_US.aff or en_US.dic missing (hunspell-en-us)");
    hunspell_ = std::make_unique<Hunspell>(aff, dic);
}

// Defined here, where Hunspell is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
HunspellChecker::~HunspellChecker() = default;

bool HunspellChecker::check(const std::string& utf8) {
    return hunspell_->spell(utf8);
}

std::size_t HunspellChecker::suggest(const std::string& utf8) {
    return hunspell_->suggest(utf8).size();
}
