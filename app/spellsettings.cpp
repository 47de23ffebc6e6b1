/*
 * Passes a fixed set of options to a spell dialog through its setters; the user dictionary's
 * folder is the one value the caller supplies.
 */
#include "app/spellsettings.h"

#include "spell/ui/spell32.h"

namespace app {

using spell::ui::TAccentSet;
using spell::ui::TDialogTypes;
using spell::ui::TLanguages;
using spell::ui::TSpellDlg;

void applySpellDlg1Settings(TSpellDlg& spell, const QString& userFolder) {
    spell.SetAccentIcons(TAccentSet());
    spell.SetAutoShift(false);
    spell.SetAutoSuggest(true);
    spell.SetDialogStyle(TDialogTypes::dtWordPerfect);
    spell.SetDictionaryName(QStringLiteral("ENGLISH.DCT"));
    // The literal word is handed over unexpanded, so turning it into a real folder is left to the
    // dialog.
    spell.SetDictionaryPath(QStringLiteral("APPLICATIONPATH"));
    spell.SetDictionaryType(TLanguages::lgEnglish);
    spell.SetLabelLanguage(TLanguages::lgEnglish);
    spell.SetSuggestions(10);
    spell.SetHelpContext(0);
    spell.SetUserDictionary(QStringLiteral("USERDCT.TXT"));
    spell.SetUserDictionaryFolder(userFolder);
    spell.SetShowGlyphs(false);
    spell.SetConfirmAdd(true);
}

} // namespace app
