/*
 * Puts the spell component into its starting state, with every value fixed except the user
 * dictionary's folder.
 */
#include "app/spellsettings.h"

#include "spell/ui/spell32.h"

namespace app {

void applySpellDlg1Settings(TSpellDlg& spell, const QString& userFolder) {
    spell.SetAccentIcons(TAccentSet());
    spell.SetAutoShift(false);
    spell.SetAutoSuggest(true);
    spell.SetDialogStyle(dtWordPerfect);
    spell.SetDictionaryName(QStringLiteral("ENGLISH.DCT"));
    spell.SetDictionaryPath(QStringLiteral("APPLICATIONPATH"));
    // SpellChoice::apply() skips English and the WordPerfect style, so it relies on the values set
    // here.
    spell.SetDictionaryType(lgEnglish);
    spell.SetLabelLanguage(lgEnglish);
    spell.SetSuggestions(10);
    spell.SetHelpContext(0);
    spell.SetUserDictionary(QStringLiteral("USERDCT.TXT"));
    spell.SetUserDictionaryFolder(userFolder);
    spell.SetShowGlyphs(false);
    spell.SetConfirmAdd(true);
}

} // namespace app
