#pragma once

#include <QObject>

class TSpellDlg;

namespace app {

class Commands;

// The Settings menu's choice of spelling language and spell dialog style for SpellDlg1: the
// ticked items of the two submenus, and the component set up for them.
class SpellChoice : public QObject {
    Q_OBJECT
public:
    SpellChoice(const Commands& commands, TSpellDlg& spell, QObject* parent);

    // Ticks the items of the stored codes and sets the component up for them. English and the
    // WordPerfect style, the component's own settings, leave it as it is; a code out of range
    // counts as they do.
    void apply(int language, int style);
    // The codes of the ticked items, as stored.
    int language() const;
    int style() const;

private:
    void chooseLanguage(int language);
    void chooseStyle(int style);

    const Commands& commands_;
    TSpellDlg& spell_;
};

} // namespace app
