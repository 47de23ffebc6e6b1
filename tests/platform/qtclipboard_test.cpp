/*
 * Checks that hasText follows what the system clipboard holds now, by changing it through the
 * wrapper and then through Qt directly.
 */
#include "platform/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

TEST(QtClipboard, HasTextFollowsChangesMadeByAnyone) {
    platform::QtClipboard clipboard;
    clipboard.setText("555-0100");
    EXPECT_TRUE(clipboard.hasText());
    EXPECT_EQ(clipboard.text(), "555-0100");

    clipboard.clear();
    EXPECT_FALSE(clipboard.hasText());

    // Another program (here: Qt directly) puts text, then a picture, on the clipboard.
    QGuiApplication::clipboard()->setText("from elsewhere");
    EXPECT_TRUE(clipboard.hasText());
    // The new contents hold only an image, so the earlier text must no longer count. setMimeData
    // takes ownership of the object.
    auto* picture = new QMimeData;
    picture->setData("image/png", QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(picture);
    EXPECT_FALSE(clipboard.hasText());
}

} // namespace
