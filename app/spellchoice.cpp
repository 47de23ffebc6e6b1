/*
 * Links the spelling items of the menu to the spell component through two tables that pair an
 * item's name with its code. A triggered item passes its code to chooseLanguage() or
 * chooseStyle(), which set up the component. apply() does the same from stored codes and also sets
 * the ticks. No choice is kept in a field: language() and style() read it back from the ticks.
 */
#include "app/spellchoice.h"

#include "app/commands.h"
#include "spell/ui/spell32.h"

#include <QAction>
#include <algorithm>
#include <iterator>

namespace app {

namespace {

constexpr struct {
    const char* item;
    TLanguages language;
} languageItems[] = {
    {"mnuSpellEnglish", lgEnglish}, {"mnuSpellBritish", lgBritish}, {"mnuSpellSpanish", lgSpanish},
    {"mnuSpellItalian", lgItalian}, {"mnuSpellDutch", lgDutch},
};

constexpr struct {
    const char* item;
    TDialogTypes style;
} styleItems[] = {
    {"mnuDialogWordPerfect", dtWordPerfect},
    {"mnuDialogMSWord", dtMSWord},
    {"mnuDialogWordPro96", dtWordPro96},
};

// The callers use the result at once, so each name in the tables must be an item that `commands`
// knows.
QAction* itemOf(const Commands& commands, const char* name) {
    return commands.item(QString::fromLatin1(name));
}

} // namespace

SpellChoice::SpellChoice(const Commands& commands, TSpellDlg& spell, QObject* parent)
    : QObject(parent), commands_(commands), spell_(spell) {
    for (const auto& row : languageItems) {
        // The lambda holds the code by value, and with `this` as context the connection ends with
        // this object.
        connect(itemOf(commands, row.item), &QAction::triggered, this,
                [this, language = row.language] { chooseLanguage(language); });
    }
    for (const auto& row : styleItems) {
        connect(itemOf(commands, row.item), &QAction::triggered, this,
                [this, style = row.style] { chooseStyle(style); });
    }
}

void SpellChoice::apply(int language, int style) {
    // The codes come in as plain integers, so they are looked up in the tables before they are
    // used as enum values.
    const auto validLanguage =
        std::find_if(std::begin(languageItems), std::end(languageItems),
                     [language](const auto& row) { return row.language == language; });
    const auto validStyle = std::find_if(std::begin(styleItems), std::end(styleItems),
                                         [style](const auto& row) { return row.style == style; });
    const TLanguages chosenLanguage =
        validLanguage != std::end(languageItems) ? validLanguage->language : lgEnglish;
    const TDialogTypes chosenStyle =
        validStyle != std::end(styleItems) ? validStyle->style : dtWordPerfect;
    // setChecked() does not emit triggered(), so ticking alone never reaches the component; the
    // calls below do that.
    for (const auto& row : languageItems)
        itemOf(commands_, row.item)->setChecked(row.language == chosenLanguage);
    for (const auto& row : styleItems)
        itemOf(commands_, row.item)->setChecked(row.style == chosenStyle);
    if (chosenStyle != dtWordPerfect)
        chooseStyle(chosenStyle);
    // For English the call would do harm: it would cancel a check and empty the dictionary name
    // already set.
    if (chosenLanguage != lgEnglish)
        chooseLanguage(chosenLanguage);
}

int SpellChoice::language() const {
    for (const auto& row : languageItems) {
        if (itemOf(commands_, row.item)->isChecked())
            return row.language;
    }
    // With nothing ticked, the answer is the same default that apply() falls back to.
    return lgEnglish;
}

int SpellChoice::style() const {
    for (const auto& row : styleItems) {
        if (itemOf(commands_, row.item)->isChecked())
            return row.style;
    }
    return dtWordPerfect;
}

void SpellChoice::chooseLanguage(int language) {
    const auto value = static_cast<TLanguages>(language);
    // A check under way ends first: its dictionary and its labels would no longer match.
    spell_.cancelCheck();
    spell_.SetDictionaryType(value);
    // Empty, so the check names the dictionary after the language.
    spell_.SetDictionaryName(QString());
    spell_.SetLabelLanguage(value);
    // Set for every language, so that leaving Spanish also takes its accent icons away.
    spell_.SetAccentIcons(value == lgSpanish ? TAccentSet(acSpanish) : TAccentSet());
}

// Unlike a change of language, this leaves a check under way running.
void SpellChoice::chooseStyle(int style) {
    spell_.SetDialogStyle(static_cast<TDialogTypes>(style));
}

} // namespace app
