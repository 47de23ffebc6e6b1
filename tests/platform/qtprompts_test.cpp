/*
 * Tests message boxes at two levels. Boxes made by buildMessageBox are inspected without being
 * shown: icon, caption, text and buttons. Boxes shown by QtPrompts block the caller until they are
 * answered, so each of those tests first arms a zero timer, which fires inside the box's own event
 * loop and acts as the user. The last tests check where a box appears and which window is active
 * after it closes.
 */
#include "platform/qtprompts.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

struct KindRow {
    const char* name;
    MessageKind kind;
    QMessageBox::Icon icon;
    const char* caption;
};

TEST(MessageBox, EachKindHasItsIconAndCaption) {
    const KindRow rows[] = {
        {"warning", MessageKind::Warning, QMessageBox::Warning, "Warning"},
        {"information", MessageKind::Information, QMessageBox::Information, "Information"},
        {"confirmation", MessageKind::Confirmation, QMessageBox::Question, "Confirm"},
        {"error", MessageKind::Error, QMessageBox::Critical, "Error"},
    };
    for (const KindRow& row : rows) {
        const auto box = platform::buildMessageBox(row.kind, "Text", Buttons::Ok, nullptr);
        EXPECT_EQ(box->icon(), row.icon) << row.name;
        EXPECT_EQ(box->windowTitle(), row.caption) << row.name;
        EXPECT_EQ(box->text(), "Text") << row.name;
    }
}

// The default is the affirmative button, Yes or Ok. Escape maps to Cancel if the set has it, else
// to No, else to Ok, so that dismissing a box picks the least committing answer on offer.
struct ButtonsRow {
    const char* name;
    Buttons buttons;
    QMessageBox::StandardButtons expected;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

const ButtonsRow buttonRows[] = {
    {"ok", Buttons::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
    {"ok cancel", Buttons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
     QMessageBox::Cancel},
    {"yes no", Buttons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
     QMessageBox::No},
    {"yes no cancel", Buttons::YesNoCancel,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
     QMessageBox::Cancel},
};

TEST(MessageBox, ButtonsDefaultAndEscapeFollowTheButtonSet) {
    for (const ButtonsRow& row : buttonRows) {
        const auto box =
            platform::buildMessageBox(MessageKind::Confirmation, "Text", row.buttons, nullptr);
        EXPECT_EQ(box->standardButtons(), row.expected) << row.name;
        // These compare button pointers, and button() gives null for a button the box lacks, so
        // they mean something only if the set checked above is right.
        EXPECT_EQ(box->defaultButton(), box->button(row.defaultButton)) << row.name;
        EXPECT_EQ(box->escapeButton(), box->button(row.escapeButton)) << row.name;
    }
}

// Shows a real box and presses `key` in it once it is up.
Answer answerWithKey(Buttons buttons, int key) {
    // The timer has to be armed before message(), which does not return until the box is answered.
    // A failed ASSERT leaves only the lambda: no key is then pressed and the box stays open.
    QTimer::singleShot(0, [key] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key(key));
    });
    platform::QtPrompts prompts;
    return prompts.message(MessageKind::Confirmation, "Save changes to NOTES.TXT file?", buttons);
}

TEST(QtPrompts, EscapeAnswersCancelElseNoElseOk) {
    const std::pair<Buttons, Answer> rows[] = {{Buttons::Ok, Answer::Ok},
                                               {Buttons::OkCancel, Answer::Cancel},
                                               {Buttons::YesNo, Answer::No},
                                               {Buttons::YesNoCancel, Answer::Cancel}};
    // The number printed on failure is the enum value of the button set, which tells the rows
    // apart.
    for (const auto& [buttons, answer] : rows)
        EXPECT_EQ(answerWithKey(buttons, Qt::Key_Escape), answer) << int(buttons);
}

TEST(QtPrompts, EnterAnswersTheFirstButton) {
    // Return presses the default button, which is Yes in the first set and Ok in the second.
    EXPECT_EQ(answerWithKey(Buttons::YesNoCancel, Qt::Key_Return), Answer::Yes);
    EXPECT_EQ(answerWithKey(Buttons::OkCancel, Qt::Key_Return), Answer::Ok);
}

// A file name that looks like markup was shown as markup, and the lone CRs that end the lines of
// some messages ran the lines together.
TEST(MessageBox, ShowsTheTextAsPlainLines) {
    const auto box = platform::buildMessageBox(MessageKind::Confirmation,
                                               "Save changes to <B>X</B>.TXT file?\rsecond line",
                                               Buttons::YesNoCancel, nullptr);
    // Plain text format keeps the tags as typed characters, and the lone CR has become a line
    // feed, so the box shows two lines.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "Save changes to <B>X</B>.TXT file?\nsecond line");
}

TEST(QtPrompts, MessageAtPlacesTheBoxAtThePoint) {
    QPoint shownAt;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The position is read while the box is still up; accept() then ends the modal loop and
        // lets messageAt return.
        shownAt = box->pos();
        box->accept();
    });
    platform::QtPrompts prompts;
    prompts.messageAt(MessageKind::Information, "Only one dropped file at a time permitted.",
                      Buttons::Ok, QPoint(0, 0));
    EXPECT_EQ(shownAt, QPoint(0, 0));
}

// The "not found" box over the Find dialog handed activation to the main window when it closed,
// so that the next word the user typed to look for went into the text. The main window's
// activation as the box closes stands for the window manager's.
TEST(QtPrompts, TheInterruptedWindowIsActiveAgainAfterTheBox) {
    QWidget main;
    main.show();
    // Declared after its parent, so it is destroyed first and the parent does not try to delete an
    // object on the stack.
    QWidget dialog(&main, Qt::Dialog);
    dialog.show();
    dialog.activateWindow();
    // Activation arrives through the window system some time after the request. The box must not
    // open before the dialog is active, or there would be no interrupted dialog to return to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    QTimer::singleShot(0, [&main] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        box->close();
        main.activateWindow();
    });
    // The prompts know only the main window, so the dialog to reactivate has to be found from what
    // was active when the box opened.
    platform::QtPrompts prompts(&main);
    prompts.message(MessageKind::Information, "End of text search, resetting at top.", Buttons::Ok);
    // The wait leaves 200 ms for the activation to come back, since it too is asynchronous.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 200));
}

} // namespace
