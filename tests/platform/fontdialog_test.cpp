/*
 * Drives the font dialog without running it modally and reads the result through currentChoice().
 * Apply passes the choice to a callback, while the other tests check that the font and colour
 * given at the start come back unchanged when the user touches nothing. The font cases cover
 * families whose style names or absence could make the dialog pick another style.
 */
#include "platform/fontdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(FontDialog, ApplyHandsOverTheCurrentFontAndColourAndStaysOpen) {
    QFont initial("Arial", 10);
    std::vector<platform::FontChoice> applied;
    platform::FontDialog dialog(
        {initial, Qt::black}, [&](const platform::FontChoice& c) { applied.push_back(c); },
        nullptr);
    dialog.show();
    ASSERT_NE(dialog.applyButton(), nullptr);
    ASSERT_NE(dialog.colorBox(), nullptr);
    EXPECT_EQ(dialog.colorBox()->currentText(), "Black");

    dialog.colorBox()->setCurrentIndex(dialog.colorBox()->findText("Red"));
    // The callback runs within click(), so the applied choice can be checked straight away.
    dialog.applyButton()->click();

    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].color, QColor(Qt::red));
    EXPECT_EQ(applied[0].font, dialog.currentChoice().font);
    EXPECT_TRUE(dialog.isVisible());
}

// The colour is not one of the named ones in the box, yet it must come back exactly rather than as
// the nearest entry.
TEST(FontDialog, KeepsAColourOutsideTheBasicSixteen) {
    const QColor custom(0x12, 0x34, 0x56);
    platform::FontDialog dialog({QFont("Arial", 10), custom}, {}, nullptr);
    EXPECT_EQ(dialog.currentChoice().color, custom);
}

// DejaVu Sans calls its regular style "Book"; Qt's dialog, looking for "Normal", fell back to the
// first style listed, "Oblique".
TEST(FontDialog, OkOnAPlainFontWhoseRegularStyleIsCalledBookKeepsItPlain) {
    // Both weights are tried because a wrong fallback style could lose the bold as well as add a
    // slant.
    for (const bool bold : {false, true}) {
        QFont initial("DejaVu Sans", 10);
        initial.setBold(bold);
        platform::FontDialog dialog({initial, Qt::black}, {}, nullptr);
        const QFont chosen = dialog.currentChoice().font;
        EXPECT_EQ(chosen.family(), "DejaVu Sans");
        EXPECT_FALSE(chosen.italic()) << bold;
        EXPECT_EQ(chosen.bold(), bold);
        EXPECT_EQ(chosen.pointSize(), 10);
    }
}

// With the default font Arial missing, the dialog showed a plain substitute and OK dropped the
// bold.
TEST(FontDialog, OkOnAMissingFamilyKeepsItsStyleInTheFamilyDrawn) {
    QFont initial("No Such Family Quelm", 10);
    initial.setBold(true);
    platform::FontDialog dialog({initial, Qt::black}, {}, nullptr);
    const QFont chosen = dialog.currentChoice().font;
    // QFontInfo gives the family really used for drawing, so the test does not depend on which
    // substitute the system has.
    EXPECT_EQ(chosen.family(), QFontInfo(initial).family());
    EXPECT_TRUE(chosen.bold());
    EXPECT_FALSE(chosen.italic());
    EXPECT_EQ(chosen.pointSize(), 10);
}

} // namespace
