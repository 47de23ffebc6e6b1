#pragma once

#include <QObject>

namespace spell::ui {
class TSpellDlg;
}

namespace app {

class Commands;

// The Settings menu's choice of spelling language, second language, spell dialog style and the
// skipping of addresses for SpellDlg1: the ticked items, and the component set up for them.
class SpellChoice : public QObject {
    Q_OBJECT
public:
    SpellChoice(const Commands& commands, spell::ui::TSpellDlg& spell, QObject* parent);

    // Ticks the items of the stored codes and sets the component up for them. English and the
    // WordPerfect style, the component's own settings, leave it as it is; a code out of range
    // counts as they do.
    void apply(int language, int style);
    // The second language by its code (none for any other value) and whether addresses are
    // skipped, after apply.
    void applySecond(int language, bool skipAddresses);
    // The codes of the ticked items, as stored; QuelmSettings::NoSecondLanguage for none.
    int language() const;
    int style() const;
    int secondLanguage() const;
    bool skipAddresses() const;

private:
    void chooseLanguage(int language);
    void chooseStyle(int style);
    void chooseSecond(int language);
    // The second-language item of the main language is hidden, and never the one ticked.
    void matchSecondToMain(int language);

    const Commands& commands_;
    spell::ui::TSpellDlg& spell_;
};

} // namespace app
