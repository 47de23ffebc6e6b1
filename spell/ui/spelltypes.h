#pragma once

// Label and dictionary languages; every per-language table is indexed in this order.
enum TLanguages { lgEnglish, lgSpanish, lgBritish, lgItalian, lgDutch };
constexpr int LanguageCount = 5;

// The spell dialog styles.
enum TDialogTypes { dtWordPerfect, dtMSWord, dtWordPro96 };

enum TAccents { acSpanish = 1 };

// A set of TAccents.
class TAccentSet {
public:
    constexpr TAccentSet() = default;
    constexpr TAccentSet(TAccents accent) : bits_(accent) {}
    constexpr bool contains(TAccents accent) const { return (bits_ & accent) != 0; }
    constexpr TAccentSet operator|(TAccents accent) const { return TAccentSet(bits_ | accent); }
    constexpr bool operator==(const TAccentSet&) const = default;

private:
    constexpr explicit TAccentSet(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

// The user's answer to a question, held in the dialog's Action.
enum class TSpellAction { saNone, saClose, saReplace, saAdd, saSkip, saSkipAll, saReplaceAll };

// The outcome of a check.
enum TSpellResult { srNoErrors = 0, srComplete = 1, srCancelled = 2 };
