/*
 * Checks the About dialog on its own and then as the main window opens it. The first tests build
 * TAbtQuelm95 directly and read geometry, texts and focus rules without showing it. The modal ones
 * go through runBox, which queues its work before exec() starts the nested event loop, so the
 * checks run while the box is up. The last test opens the box from the menu and needs the
 * MainWindowTest fixture.
 */
#include "app/aboutbox.h"
#include "app/version.h"
#include "mainwindow_fixture.h"
#include "platform/core/inisettingsbackend.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

TEST(AboutBox, LayoutIsCentredAndTheTitleRisesOnASmallScreen) {
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small screen" : "normal screen");
        TAbtQuelm95 box(small);
        EXPECT_EQ(box.size(), QSize(329, 221));
        // (329 - 310) / 2 rounds down to 9 before the extra pixel.
        EXPECT_EQ(box.Panel1->geometry(), QRect(10, 10, 310, 147));
        EXPECT_EQ(box.PgmTitle->geometry(), QRect(22, small ? 13 : 18, 265, 36));
        // (329 - 96) / 2 = 116.5 rounds down to 116, without the extra pixel the panel has.
        EXPECT_EQ(box.OKButton->geometry(), QRect(116, 175, 96, 33));
        EXPECT_EQ(box.PgmTitle->text(), "Quelm97");
        EXPECT_TRUE(box.PgmTitle->font().bold());
        EXPECT_EQ(box.PgmTitle->font().pixelSize(), 30);
    }
}

TEST(AboutBox, LinesNameTheVersionTheLicenceAndTheSettingsPlace) {
    TAbtQuelm95 box(false);
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+$)").match(programVersion()).hasMatch())
        << programVersion().toStdString();
    EXPECT_EQ(box.lblVersion->text(), "Version " + programVersion());
    EXPECT_TRUE(box.lblLicence->text().contains("licence"));
    const QString place =
        settingsPlaceText(platform::IniSettingsBackend::defaultIniPath(), QDir::homePath());
    // Either the label or its tooltip must hold the full line, so a path too long for 260 pixels
    // may be shortened on screen.
    EXPECT_TRUE(box.lblSettings->text() == "Settings: " + place ||
                box.lblSettings->toolTip() == "Settings: " + place)
        << box.lblSettings->text().toStdString();
    for (const QLabel* line : {box.lblVersion, box.lblLicence, box.lblSettings}) {
        EXPECT_EQ(line->width(), 260);
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), 260)
            << line->text().toStdString();
    }
}

TEST(AboutBox, SettingsPlaceShortensTheHomeFolder) {
    EXPECT_EQ(settingsPlaceText("/home/ann/.config/Orvane.ini", "/home/ann"),
              QDir::toNativeSeparators("~/.config/Orvane.ini"));
    // "/home/anna" starts with the same characters as "/home/ann"; a bare prefix test would give
    // "~a/Orvane.ini", so the match must end at a folder boundary.
    EXPECT_EQ(settingsPlaceText("/home/anna/Orvane.ini", "/home/ann"),
              QDir::toNativeSeparators("/home/anna/Orvane.ini"));
    // An empty home folder is a prefix of every path and must not put a "~" in front.
    EXPECT_EQ(settingsPlaceText("/etc/Orvane.ini", ""),
              QDir::toNativeSeparators("/etc/Orvane.ini"));
}

TEST(AboutBox, OkButtonIsNoTabStopAndHasNoTooltip) {
    TAbtQuelm95 box(false);
    EXPECT_EQ(box.OKButton->text(), "&OK");
    EXPECT_FALSE(box.OKButton->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(box.OKButton->toolTip().isEmpty());
    EXPECT_FALSE(box.OKButton->icon().isNull());
}

// Runs the box modally; `closeIt` acts on it once it is up and active and is to close it (a
// button's shortcut clicks it a moment later).
int runBox(TAbtQuelm95& box, const std::function<void()>& closeIt) {
    // exec() blocks, so the work is queued first and runs from the dialog's own event loop.
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        closeIt();
        // If closeIt fails to close the box, done(-1) ends exec() after two seconds instead of
        // hanging the test run; -1 differs from both Accepted and Rejected.
        if (!QTest::qWaitFor([&] { return !box.isVisible(); }, 2000))
            box.done(-1);
    });
    return box.exec();
}

TEST(AboutBox, OpensCentredOnTheScreenWithThePanelFocused) {
    TAbtQuelm95 box(false);
    runBox(box, [&] {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(box.pos(), QPoint((screen.width() - 329) / 2, (screen.height() - 221) / 2));
        EXPECT_EQ(QApplication::focusWidget(), box.Panel1);
        box.accept();
    });
}

TEST(AboutBox, EscAltOEnterAndOkCloseItWithTheOkResult) {
    const struct {
        const char* name;
        std::function<void(TAbtQuelm95&)> close;
    } rows[] = {
        {"Esc", [](TAbtQuelm95&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Alt+O",
         [](TAbtQuelm95&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
         }},
        {"Enter",
         [](TAbtQuelm95&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"click", [](TAbtQuelm95& b) { QTest::mouseClick(b.OKButton, Qt::LeftButton); }},
    };
    for (const auto& row : rows) {
        TAbtQuelm95 box(false);
        // QDialog answers Esc with Rejected by default; here Esc too must give Accepted.
        EXPECT_EQ(runBox(box, [&] { row.close(box); }), QDialog::Accepted) << row.name;
    }
}

TEST_F(MainWindowTest, AboutShowsTheBoxCaptionedWithTheProgramTitleEveryTime) {
    auto w = start();
    w->show();
    EXPECT_EQ(w->findChild<TAbtQuelm95*>(), nullptr) << "made before it was asked for";
    for (int run = 0; run < 2; ++run) {
        // On the second run the box from the first is found and given a wrong caption, which shows
        // that opening it sets the title afresh.
        if (auto* box = w->findChild<TAbtQuelm95*>())
            box->setWindowTitle("About Quelm97");
        bool shown = false;
        // trigger() below returns after the box has closed, so the checks on the open box are
        // queued beforehand. `shown` proves they ran.
        QTimer::singleShot(0, w.get(), [&] {
            auto* box = w->findChild<TAbtQuelm95*>();
            ASSERT_NE(box, nullptr);
            shown = box->isVisible();
            EXPECT_EQ(box->windowTitle(), ProgramTitle);
            box->OKButton->click();
        });
        item(*w, "mnuAbout")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(w->findChildren<TAbtQuelm95*>().size(), 1);
        EXPECT_FALSE(w->findChild<TAbtQuelm95*>()->isVisible());
    }
}

} // namespace
