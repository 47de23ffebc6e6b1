/*
 * Ties the spelling items of the menu to the spell component, with the ticks themselves as the
 * only record of the choice. A click goes through a choose method to the component; stored codes
 * come in through apply and then applySecond, which set the ticks and call the same choose
 * methods. That order is needed because applySecond reads the main language from the ticks. The
 * getters turn the ticks back into codes. Whenever the main language changes, matchSecondToMain
 * keeps it from being the second language as well.
 */
#include "app/spellchoice.h"

#include "app/commands.h"
#include "app/quelmsettings.h"
#include "spell/ui/spell32.h"

#include <QAction>
#include <algorithm>
#include <iterator>

namespace app {

using spell::ui::TAccents;
using spell::ui::TAccentSet;
using spell::ui::TDialogTypes;
using spell::ui::TLanguages;
using spell::ui::TSpellDlg;

namespace {

// The position of a row counts: secondItems is read with the same index, so a language added,
// removed or moved here needs the same change there.
constexpr struct {
    const char* item;
    TLanguages language;
} languageItems[] = {
    {"mnuSpellEnglish", TLanguages::lgEnglish}, {"mnuSpellBritish", TLanguages::lgBritish},
    {"mnuSpellSpanish", TLanguages::lgSpanish}, {"mnuSpellItalian", TLanguages::lgItalian},
    {"mnuSpellDutch", TLanguages::lgDutch},
};

// In the order of languageItems.
constexpr const char* secondItems[] = {"mnuSecondEnglish", "mnuSecondBritish", "mnuSecondSpanish",
                                       "mnuSecondItalian", "mnuSecondDutch"};
constexpr const char* noSecondItem = "mnuSecondNone";

constexpr struct {
    const char* item;
    TDialogTypes style;
} styleItems[] = {
    {"mnuDialogWordPerfect", TDialogTypes::dtWordPerfect},
    {"mnuDialogMSWord", TDialogTypes::dtMSWord},
    {"mnuDialogWordPro96", TDialogTypes::dtWordPro96},
};

// The numbers the settings store.
constexpr int number(TLanguages language) {
    return static_cast<int>(language);
}
constexpr int number(TDialogTypes style) {
    return static_cast<int>(style);
}

// Callers use the result without a test, so each name in the tables above must be one that
// Commands knows.
QAction* itemOf(const Commands& commands, const char* name) {
    return commands.item(QString::fromLatin1(name));
}

} // namespace

// The choice items are connected to triggered, which a click sends but setChecked does not.
// Ticking them from code therefore leaves the component alone, and apply, applySecond and
// matchSecondToMain call the choose methods themselves.
SpellChoice::SpellChoice(const Commands& commands, TSpellDlg& spell, QObject* parent)
    : QObject(parent), commands_(commands), spell_(spell) {
    for (const auto& row : languageItems) {
        connect(itemOf(commands, row.item), &QAction::triggered, this,
                [this, language = number(row.language)] { chooseLanguage(language); });
    }
    for (const auto& row : styleItems) {
        connect(itemOf(commands, row.item), &QAction::triggered, this,
                [this, style = row.style] { chooseStyle(number(style)); });
    }
    for (std::size_t i = 0; i < std::size(secondItems); ++i) {
        connect(itemOf(commands, secondItems[i]), &QAction::triggered, this,
                [this, language = number(languageItems[i].language)] { chooseSecond(language); });
    }
    connect(itemOf(commands, noSecondItem), &QAction::triggered, this,
            [this] { chooseSecond(QuelmSettings::NoSecondLanguage); });
    // toggled, unlike triggered, also comes when code changes the tick.
    connect(itemOf(commands, "mnuSkipAddresses"), &QAction::toggled, &spell,
            &TSpellDlg::SetSkipAddresses);
    // Until apply runs English counts as the main language, so its second-language item is hidden
    // from the start.
    matchSecondToMain(number(TLanguages::lgEnglish));
}

// Each code is looked up in its table, and one that is not found falls back on its own: an unknown
// language with a known style gives English in that style.
void SpellChoice::apply(int language, int style) {
    const auto validLanguage =
        std::find_if(std::begin(languageItems), std::end(languageItems),
                     [language](const auto& row) { return number(row.language) == language; });
    const auto validStyle =
        std::find_if(std::begin(styleItems), std::end(styleItems),
                     [style](const auto& row) { return number(row.style) == style; });
    const TLanguages chosenLanguage =
        validLanguage != std::end(languageItems) ? validLanguage->language : TLanguages::lgEnglish;
    const TDialogTypes chosenStyle =
        validStyle != std::end(styleItems) ? validStyle->style : TDialogTypes::dtWordPerfect;
    for (const auto& row : languageItems)
        itemOf(commands_, row.item)->setChecked(row.language == chosenLanguage);
    for (const auto& row : styleItems)
        itemOf(commands_, row.item)->setChecked(row.style == chosenStyle);
    // The two defaults are not sent to the component, so this expects one that still has its own
    // settings; it does not bring a component back from another language or style.
    if (chosenStyle != TDialogTypes::dtWordPerfect)
        chooseStyle(number(chosenStyle));
    if (chosenLanguage != TLanguages::lgEnglish)
        chooseLanguage(number(chosenLanguage));
    // Needed for English, where chooseLanguage, which does the same at its end, was not called.
    matchSecondToMain(number(chosenLanguage));
}

void SpellChoice::applySecond(int language, bool skipAddresses) {
    const int main = this->language();
    // The code must lie from 0 up to but not including LanguageCount and differ from the main
    // language. With Spanish as main, a stored second Spanish counts as none.
    const bool valid = language >= 0 && language < spell::ui::LanguageCount && language != main;
    const int chosen = valid ? language : QuelmSettings::NoSecondLanguage;
    for (std::size_t i = 0; i < std::size(secondItems); ++i)
        itemOf(commands_, secondItems[i])->setChecked(number(languageItems[i].language) == chosen);
    itemOf(commands_, noSecondItem)->setChecked(!valid);
    // Without a valid code only the item for none is ticked, and the component is not told
    // anything.
    if (valid)
        chooseSecond(chosen);
    QAction* skip = itemOf(commands_, "mnuSkipAddresses");
    skip->setChecked(skipAddresses);
    // setChecked sends toggled only if the tick changes. The direct call makes sure that the
    // component gets the value even when the item already had it.
    spell_.SetSkipAddresses(skipAddresses);
}

// Asks the menu, not the component; with nothing ticked the answer is English, the same default
// that apply uses.
int SpellChoice::language() const {
    for (const auto& row : languageItems) {
        if (itemOf(commands_, row.item)->isChecked())
            return number(row.language);
    }
    return number(TLanguages::lgEnglish);
}

// The ticked item's index leads to its language in languageItems.
int SpellChoice::secondLanguage() const {
    for (std::size_t i = 0; i < std::size(secondItems); ++i) {
        if (itemOf(commands_, secondItems[i])->isChecked())
            return number(languageItems[i].language);
    }
    return QuelmSettings::NoSecondLanguage;
}

bool SpellChoice::skipAddresses() const {
    return itemOf(commands_, "mnuSkipAddresses")->isChecked();
}

int SpellChoice::style() const {
    for (const auto& row : styleItems) {
        if (itemOf(commands_, row.item)->isChecked())
            return number(row.style);
    }
    return number(TDialogTypes::dtWordPerfect);
}

void SpellChoice::chooseLanguage(int language) {
    const auto value = static_cast<TLanguages>(language);
    // A check under way ends first: its dictionary and its labels would no longer match.
    spell_.cancelCheck();
    spell_.SetDictionaryType(value);
    // Empty, so the check names the dictionary after the language.
    spell_.SetDictionaryName(QString());
    spell_.SetLabelLanguage(value);
    // Spanish gets its accent icons; for the other languages the empty set takes away those of an
    // earlier Spanish choice.
    spell_.SetAccentIcons(value == TLanguages::lgSpanish ? TAccentSet(TAccents::acSpanish)
                                                         : TAccentSet());
    // Last, because it may have to drop the second language: if that was Dutch and Dutch is now
    // the main one, the item for none gets the tick.
    matchSecondToMain(language);
}

// The code for no second language becomes an empty optional; other codes are cast without a check,
// so callers must pass a valid one.
void SpellChoice::chooseSecond(int language) {
    spell_.cancelCheck();
    spell_.SetSecondLanguage(language == QuelmSettings::NoSecondLanguage
                                 ? std::nullopt
                                 : std::optional(static_cast<TLanguages>(language)));
}

void SpellChoice::matchSecondToMain(int language) {
    for (std::size_t i = 0; i < std::size(secondItems); ++i) {
        QAction* item = itemOf(commands_, secondItems[i]);
        const bool isMain = number(languageItems[i].language) == language;
        // Set for each item on each call, so the item hidden for the previous main language shows
        // again.
        item->setVisible(!isMain);
        if (isMain && item->isChecked()) {
            itemOf(commands_, noSecondItem)->setChecked(true);
            // The tick set from code sends no triggered, so without this call the component would
            // keep the old second language while the menu shows none.
            chooseSecond(QuelmSettings::NoSecondLanguage);
        }
    }
}

void SpellChoice::chooseStyle(int style) {
    spell_.SetDialogStyle(static_cast<TDialogTypes>(style));
}

} // namespace app
