/*
 * Closes the main window in its various states and checks what reaches the settings: which
 * entries, in what order, with what values, and what happens when a write or the flush fails. Most
 * tests use the fixture's in-memory settings and read its log of writes; those that need a fresh
 * or failing store build their own Services around it. Changes made while the window is open stay
 * in the window until close() writes them out, followed by one flush and a quit request to the
 * help viewer.
 */
#include "app/systemwording.h"
#include "mainwindow_fixture.h"
#include "platform/core/inisettingsbackend.h"
#include "platform/memoedit.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

// The tests compare this list in order with the log of writes, so a new entry has to be put at the
// place where closing writes it. Its 19 names and the four geometry entries make the 23 of
// everyEntry.
const QStringList nonGeometryWriteOrder = {
    "WordWrap",         "Autoload",        "Toolbar",        "Statusbar",         "HeaderFooter",
    "LaunchMinimized",  "MaximizedOnExit", "Backcolor",      "Forecolor",         "Fontsize",
    "Fontname",         "OpenAllFiles",    "Fontstyle",      "RecoverUnsaved",    "SpellLanguage",
    "SpellDialogStyle", "SpellAsYouType",  "SpellLanguage2", "SpellSkipAddresses"};

// Geometry and the rest.
const int everyEntry = 4 + int(nonGeometryWriteOrder.size());

TEST_F(MainWindowTest, ClosingWritesEveryEntryInOrder) {
    run();
    EXPECT_EQ(writtenEntries(),
              QStringList({"Height", "Width", "Top", "Left"}) + nonGeometryWriteOrder);
    // Nothing was seeded, so these are the defaults. Top and Left come from centring: (768 - 475)
    // / 2 = 146 and (1024 - 675) / 2 = 174, both rounded down.
    const std::pair<const char*, const char*> values[] = {
        {"Height", "475"},        {"Width", "675"},           {"Top", "146"},
        {"Left", "174"},          {"WordWrap", "0"},          {"Autoload", "1"},
        {"Toolbar", "1"},         {"Statusbar", "1"},         {"HeaderFooter", "1"},
        {"LaunchMinimized", "0"}, {"MaximizedOnExit", "0"},   {"Backcolor", "16777215"},
        {"Forecolor", "0"},       {"Fontsize", "10"},         {"Fontname", "Arial"},
        {"OpenAllFiles", "1"},    {"Fontstyle", "1"},         {"RecoverUnsaved", "1"},
        {"SpellLanguage", "0"},   {"SpellDialogStyle", "0"},  {"SpellAsYouType", "0"},
        {"SpellLanguage2", "-1"}, {"SpellSkipAddresses", "1"}};
    for (const auto& [entry, value] : values)
        EXPECT_EQ(stored(entry), value) << entry;
    EXPECT_EQ(settings.flushes(), 1);
    ASSERT_EQ(help.calls().size(), 1u);
    EXPECT_EQ(help.calls()[0].request, testsupport::FakeHelpViewer::Request::Quit);
    EXPECT_TRUE(help.calls()[0].helpFile.endsWith("QUELM97.HLP"));
}

TEST_F(MainWindowTest, GeometryIsWrittenOnlyForANormalWindow) {
    struct Case {
        const char* name;
        std::function<void(TMainQuelm95&)> before;
        QStringList geometry;
        const char* maximizedOnExit;
    };
    // MaximizedOnExit follows the state at the moment of closing: a window minimized from
    // maximized stores "0", not "1". In that state, as in the other two that are not normal, the
    // size and place on screen are not the ones to restore, so the four entries are left out.
    const Case cases[] = {
        {"normal", [](TMainQuelm95&) {}, {"Height", "Width", "Top", "Left"}, "0"},
        {"minimized", [](TMainQuelm95& w) { w.showMinimized(); }, {}, "0"},
        {"maximized", [](TMainQuelm95& w) { w.showMaximized(); }, {}, "1"},
        {"minimizedFromMaximized",
         [](TMainQuelm95& w) {
             w.showMaximized();
             w.showMinimized();
         },
         {},
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row, so that neither the log of writes nor the values of one row
        // reach the next.
        testsupport::MemorySettingsBackend fresh;
        Services s{prompts, dialogs, shell, help, system, clipboard, fresh, events};
        TMainQuelm95 w(s, nullptr);
        w.show();
        c.before(w);
        w.close();
        QStringList written;
        for (const auto& write : fresh.writes())
            written << write.entry;
        EXPECT_EQ(written, c.geometry + nonGeometryWriteOrder);
        EXPECT_EQ(fresh.value(ProgramTitle, "MaximizedOnExit"), c.maximizedOnExit);
    }
}

// A parked window is one started minimized that has not yet had its timer tick. Its geometry is
// not written, so the seeded Top must still be there after closing.
TEST_F(MainWindowTest, ClosingWhileParkedWritesNoGeometry) {
    seed("Top", "80");
    seed("Left", "30");
    seed("LaunchMinimized", "1");
    auto w = start();
    w->show();
    ASSERT_TRUE(w->isParked());
    w->close();
    // Seeding does not count as a write, so this list holds just what closing wrote.
    EXPECT_EQ(writtenEntries(), nonGeometryWriteOrder);
    EXPECT_EQ(stored("Top"), "80");
    EXPECT_EQ(stored("LaunchMinimized"), "1");
}

TEST_F(MainWindowTest, BoldUnderlinedFontIsWrittenAsStyle1) {
    auto w = start();
    QFont f = w->MainMemo()->font();
    f.setBold(true);
    // Fontstyle has no code for underline: bold with underline is stored as 1, the same as bold
    // alone.
    f.setUnderline(true);
    w->MainMemo()->setFont(f);
    w->close();
    EXPECT_EQ(stored("Fontstyle"), "1");
}

TEST_F(MainWindowTest, OpenAnyFileIsWrittenAsFilterIndex2) {
    // 3 is neither the default 1 nor the 2 of the checked item. The item shows unchecked, and
    // closing must write the 3 back as it was instead of turning it into 1.
    seed("OpenAllFiles", "3");
    {
        auto w = start();
        EXPECT_FALSE(item(*w, "mnuOpenAllFiles")->isChecked());
        w->close();
    }
    EXPECT_EQ(stored("OpenAllFiles"), "3");
    auto w = start();
    // Triggering the item checks it, and from then on the stored index is 2.
    item(*w, "mnuOpenAllFiles")->trigger();
    w->close();
    EXPECT_EQ(stored("OpenAllFiles"), "2");
}

TEST_F(MainWindowTest, HandSetEntriesSurviveRuns) {
    seed("PrintButtonSwap", "1");
    seed("ForceMonoColor", "1");
    // Written in hexadecimal on purpose: if closing stored the number again in decimal, the text
    // would become 60 and the check below would fail.
    seed("BackupInterval", "0x3C");
    for (int i = 0; i < 3; ++i)
        run();
    EXPECT_EQ(stored("PrintButtonSwap"), "1");
    EXPECT_EQ(stored("ForceMonoColor"), "1");
    EXPECT_EQ(stored("BackupInterval"), "0x3C");
    // The values alone would not show an entry rewritten with the same text, so the log is
    // searched for the three names too.
    for (const QString& entry : writtenEntries())
        EXPECT_FALSE(entry == "PrintButtonSwap" || entry == "ForceMonoColor" ||
                     entry == "BackupInterval")
            << entry.toStdString();
}

TEST_F(MainWindowTest, FlipCheckItemsOnlyInvertTheirCheckUntilClose) {
    auto w = start();
    for (const char* name : {"mnuHeaderFooter", "mnuAutoloadNotes", "mnuLaunchMinimized"}) {
        const bool before = item(*w, name)->isChecked();
        item(*w, name)->trigger();
        EXPECT_EQ(item(*w, name)->isChecked(), !before) << name;
    }
    // Triggering the items has changed the checks and nothing else; the settings are written by
    // close() below.
    EXPECT_TRUE(settings.writes().empty());
    EXPECT_EQ(prompts.log().size(), 0u);
    w->close();
    // Each value is the reverse of its default: HeaderFooter and Autoload go from 1 to 0,
    // LaunchMinimized from 0 to 1.
    EXPECT_EQ(stored("HeaderFooter"), "0");
    EXPECT_EQ(stored("Autoload"), "0");
    EXPECT_EQ(stored("LaunchMinimized"), "1");
}

TEST_F(MainWindowTest, WriteFailureWarnsOnceStopsWritingAndStillCloses) {
    struct Case {
        const char* name;
        int failFrom;
        bool flushFails;
        int written;
    };
    // failFrom counts from 1 and names the first write that fails, so 5 lets four entries through;
    // 0 lets them all succeed, which leaves the flush as the one failure.
    const Case cases[] = {
        {"firstWrite", 1, false, 0},
        {"fifthWrite", 5, false, 4},
        {"flush", 0, true, everyEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::MemorySettingsBackend failing;
        failing.failWritesFrom(c.failFrom);
        failing.setFlushFails(c.flushFails);
        // A viewer for each row, so that the count of one quit request below is this row's alone.
        testsupport::FakeHelpViewer h;
        Services s{prompts, dialogs, shell, h, system, clipboard, failing, events};
        TMainQuelm95 w(s, nullptr);
        w.show();
        // The expected box has to be set up before close(), which shows it while it runs.
        prompts.expect(MessageKind::Warning, onThisSystem("Error writing to Registry."),
                       Buttons::Ok, Answer::Ok);
        EXPECT_TRUE(w.close());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(int(failing.writes().size()), c.written);
        // Writing stops at the first failure: with failFrom 5 there are five attempts, not 23.
        EXPECT_EQ(failing.writeAttempts(), c.flushFails ? everyEntry : c.failFrom);
        EXPECT_EQ(h.calls().size(), 1u);
        prompts.verify();
    }
}

TEST_F(MainWindowTest, ReadOnlySettingsFileGivesTheWarningAndTheWindowCloses) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvane.ini");
    {
        // The inner scope closes the file, and so puts its text on disk, before the permissions
        // change and the backend opens it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Quelm97]\nWidth=600\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    platform::IniSettingsBackend ini(path);
    Services s{prompts, dialogs, shell, help, system, clipboard, ini, events};
    TMainQuelm95 w(s, nullptr);
    // 600 instead of the default 675 shows that the file was read; just the writing is meant to
    // fail.
    EXPECT_EQ(w.width(), 600);
    w.show();
    prompts.expect(MessageKind::Warning, onThisSystem("Error writing to Registry."), Buttons::Ok,
                   Answer::Ok);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must be the same byte for byte, with no entry half written.
    EXPECT_EQ(f.readAll(), "[Quelm97]\nWidth=600\n");
}

TEST_F(MainWindowTest, ExitClosesTheWindowLikeTheCloseBox) {
    auto w = start();
    w->show();
    item(*w, "mnuExit")->trigger();
    EXPECT_FALSE(w->isVisible());
    // A full set of entries shows that Exit goes through the same saving as close().
    EXPECT_EQ(writtenEntries().size(), everyEntry);
}

} // namespace
