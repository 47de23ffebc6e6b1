/*
 * Shows the dialog, then reads back the texts of its visible child widgets, so a feature counts as
 * absent whether it is hidden or was never built. Texts are looked up through Qt's own translation
 * context, which keeps the comparison right in another language. A second test accepts the dialog
 * untouched and reads the colour back.
 */
#include "platform/colordialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Texts of the dialog's visible labels and buttons.
QStringList visibleTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        // A child counts as visible once its window is shown too, so show() has to come before
        // this call. Otherwise the list stays empty and the checks for absent texts pass without
        // testing anything.
        if (!w->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty())
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
    }
    return texts;
}

TEST(BasicColorDialog, OffersOnlyTheBasicColoursWithNoWayToDefineOrKeepOthers) {
    platform::BasicColorDialog dialog(Qt::white, nullptr);
    dialog.show();
    const QStringList texts = visibleTexts(dialog);
    EXPECT_TRUE(texts.contains(QColorDialog::tr("&Basic colors"))) << texts.join('|').toStdString();
    for (const char* hidden :
         {"&Custom colors", "&Add to Custom Colors", "&Pick Screen Color", "&HTML:", "&Red:"})
        EXPECT_FALSE(texts.contains(QColorDialog::tr(hidden))) << hidden;
    for (const QSpinBox* field : dialog.findChildren<QSpinBox*>())
        EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(dialog.findChild<QDialogButtonBox*>()->isVisible());
    EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialog.testOption(QColorDialog::ShowAlphaChannel));
}

TEST(BasicColorDialog, OkHandsBackTheColourItOpenedWith) {
    const QColor initial(0x80, 0x80, 0xff);
    platform::BasicColorDialog dialog(initial, nullptr);
    dialog.show();
    // selectedColor() is filled in when the dialog is accepted, so it has to be read after this
    // call.
    dialog.accept();
    EXPECT_EQ(dialog.selectedColor(), initial);
}

} // namespace
