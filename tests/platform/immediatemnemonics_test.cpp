/*
 * Sends Alt+letter keys to a window while an application-wide event filter is installed, and
 * checks that the matching button reacts before the key call returns. The local Dialog holds the
 * filter and the window, so each test starts with an active window and no buttons of its own.
 */
#include "platform/immediatemnemonics.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The filter is removed from the application before the members go. The window is declared last,
// so it and its child buttons are destroyed before the filter.
struct Dialog {
    Dialog() {
        QCoreApplication::instance()->installEventFilter(&filter);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~Dialog() { QCoreApplication::instance()->removeEventFilter(&filter); }

    platform::ImmediateMnemonics filter;
    QWidget window;
};

// Qt pressed a button 100 ms after its mnemonic and dropped the presses in between.
TEST(ImmediateMnemonics, EachPressClicksAtOnce) {
    Dialog dialog;
    auto* replaceAll = new QPushButton(QStringLiteral("Replace &All"), &dialog.window);
    auto* matchCase = new QCheckBox(QStringLiteral("Match &case"), &dialog.window);
    replaceAll->show();
    matchCase->show();
    int clicks = 0;
    QObject::connect(replaceAll, &QPushButton::clicked, [&] { ++clicks; });
    for (int press = 1; press <= 3; ++press) {
        QTest::keyClick(&dialog.window, Qt::Key_A, Qt::AltModifier);
        // There is no wait between presses, so the count only matches if the click came within the
        // key press itself.
        EXPECT_EQ(clicks, press);
    }
    QTest::keyClick(&dialog.window, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(matchCase->isChecked());
    EXPECT_TRUE(matchCase->hasFocus());
}

// A letter shared by two buttons moves the focus to one of them without clicking; the test leaves
// open which one. The disabled button's letter does nothing.
TEST(ImmediateMnemonics, SharedOrDisabledMnemonicsPressNothing) {
    Dialog dialog;
    auto* first = new QPushButton(QStringLiteral("&Add"), &dialog.window);
    auto* second = new QPushButton(QStringLiteral("&Always"), &dialog.window);
    auto* disabled = new QPushButton(QStringLiteral("&Ignore"), &dialog.window);
    disabled->setEnabled(false);
    for (QPushButton* button : {first, second, disabled})
        button->show();
    int clicks = 0;
    for (QPushButton* button : {first, second, disabled})
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::keyClick(&dialog.window, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(&dialog.window, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(first->hasFocus() || second->hasFocus());
}

} // namespace
