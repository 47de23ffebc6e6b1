/*
 * Checks the event filter that turns Alt+letter into an immediate button press. Each test makes a
 * Dialog, which installs the filter on the application object and waits for an active window, then
 * adds widgets and sends them keys through QTest. The filter has to be in place before the keys,
 * and the window has to be active for the focus checks to hold.
 */
#include "app/mnemonickeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct Dialog {
    Dialog() {
        QCoreApplication::instance()->installEventFilter(&filter);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~Dialog() { QCoreApplication::instance()->removeEventFilter(&filter); }

    app::MnemonicKeys filter;
    QWidget window;
};

// Qt pressed a button 100 ms after its mnemonic and dropped the presses in between.
TEST(MnemonicKeys, EachPressClicksAtOnce) {
    Dialog dialog;
    auto* replaceAll = new QPushButton(QStringLiteral("Replace &All"), &dialog.window);
    auto* matchCase = new QCheckBox(QStringLiteral("Match &case"), &dialog.window);
    // Children added to a window that is already visible stay hidden until they are shown
    // themselves.
    replaceAll->show();
    matchCase->show();
    int clicks = 0;
    QObject::connect(replaceAll, &QPushButton::clicked, [&] { ++clicks; });
    for (int press = 1; press <= 3; ++press) {
        QTest::keyClick(&dialog.window, Qt::Key_A, Qt::AltModifier);
        // Compared straight after the key with no wait, so a click that came from a timer would
        // fail here.
        EXPECT_EQ(clicks, press);
    }
    QTest::keyClick(&dialog.window, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(matchCase->isChecked());
    EXPECT_TRUE(matchCase->hasFocus());
}

TEST(MnemonicKeys, SharedOrDisabledMnemonicsPressNothing) {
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
    // Two enabled buttons share Alt+A, so the key only moves the focus to one of them; which one
    // is left open.
    EXPECT_TRUE(first->hasFocus() || second->hasFocus());
}

// After a replacement hands the main window the focus, a second Alt+R typed "r" into the notes.
TEST(MnemonicKeys, AnAltLetterNothingTakesTypesNothing) {
    Dialog dialog;
    auto* layout = new QVBoxLayout(&dialog.window);
    auto* notes = new QPlainTextEdit(QStringLiteral("A cat"));
    auto* field = new QLineEdit(QStringLiteral("the"));
    layout->addWidget(notes);
    layout->addWidget(field);
    for (QWidget* input : std::initializer_list<QWidget*>{notes, field}) {
        input->setFocus();
        QTest::keyClick(input, Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(input, Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier);
        // Ctrl+Alt is AltGr on Windows, and plain keys still type: both go in at the caret.
        QTest::keyClick(input, Qt::Key_At, Qt::AltModifier | Qt::ControlModifier, -1);
        QTest::keyClicks(input, QStringLiteral("s"));
    }
    // The memo's caret starts before its text and the line edit's after it, hence "@s" in front
    // here and behind in the field.
    EXPECT_EQ(notes->toPlainText(), "@sA cat");
    EXPECT_EQ(field->text(), "the@s");
}

} // namespace
