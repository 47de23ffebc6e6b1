#pragma once

#include <QObject>

namespace app {

// Alt and a letter is a mnemonic, never text. A button's mnemonic presses it at once: Qt shows
// the button pressed for 100 ms first and drops the presses that come meanwhile, so Replace All
// started a tenth of a second late and quick Alt+O presses in the spelling dialog were lost. A
// mnemonic two buttons share still moves the focus between them, as Qt does. Alt and a letter
// that nothing takes beeps instead of typing the letter into the text or a field, which Qt does:
// after a replacement gives the main window the focus, a second Alt+R typed an "r" into the
// notes.
class MnemonicKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace app
