#pragma once

#include <QObject>

namespace platform {

// Makes a button's mnemonic (Alt and its underlined letter) press it at once. Qt shows the button
// pressed for 100 ms first and drops the presses that come meanwhile, so Replace All started a
// tenth of a second late and quick Alt+I presses in the spelling dialog were lost. A mnemonic
// two buttons share still moves the focus between them, as Qt does.
class ImmediateMnemonics : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
