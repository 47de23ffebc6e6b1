#pragma once

namespace spell::ui {

// Label and dictionary languages; every per-language table is indexed in this order.
enum class TLanguages { lgEnglish, lgSpanish, lgBritish, lgItalian, lgDutch };
constexpr int LanguageCount = 5;
// The row of a language in a per-language table.
constexpr int languageIndex(TLanguages language) {
    return static_cast<int>(language);
}

// The spell dialog styles.
enum class TDialogTypes { dtWordPerfect, dtMSWord, dtWordPro96 };

enum class TAccents { acSpanish = 1 };

// A set of TAccents.
class TAccentSet {
public:
    constexpr TAccentSet() = default;
    constexpr TAccentSet(TAccents accent) : bits_(static_cast<unsigned>(accent)) {}
    constexpr bool contains(TAccents accent) const {
        return (bits_ & static_cast<unsigned>(accent)) != 0;
    }
    constexpr TAccentSet operator|(TAccents accent) const {
        return TAccentSet(bits_ | static_cast<unsigned>(accent));
    }
    constexpr bool operator==(const TAccentSet&) const = default;

private:
    constexpr explicit TAccentSet(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

// The user's answer to a question, held in the dialog's Action.
enum class TSpellAction { saNone, saClose, saReplace, saAdd, saSkip, saSkipAll, saReplaceAll };

// The outcome of a check.
enum class TSpellResult { srNoErrors, srComplete, srCancelled };

} // namespace spell::ui
