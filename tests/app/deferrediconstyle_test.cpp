/*
 * Compares the icons of DeferredIconStyle with those of a plain Fusion style, by sizes, by pixmap
 * and by painting.
 */
#include "app/deferrediconstyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Paints through the icon's paint call, which also exercises the disabled mode. The transparent
// fill is required: a new QImage holds uninitialised memory, and comparing two of them would
// otherwise depend on chance.
QImage drawn(const QIcon& icon, QIcon::Mode mode) {
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

TEST(DeferredIconStyle, DrawsEveryIconAsItsBaseStyleDoes) {
    const app::DeferredIconStyle style(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning}) {
        const QIcon ours = style.standardIcon(which);
        const QIcon theirs = base->standardIcon(which);
        ASSERT_FALSE(ours.isNull()) << which;
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << which;
        EXPECT_EQ(ours.pixmap(16).toImage(), theirs.pixmap(16).toImage()) << which;
        EXPECT_EQ(drawn(ours, QIcon::Disabled), drawn(theirs, QIcon::Disabled)) << which;
    }
}

} // namespace
