/*
 * Checks how IniSettingsBackend reads, writes and reports failures on real files under a temporary
 * config folder. A store takes entries with writeText and saves them with flush, which throws
 * SettingsWriteError when the file cannot be written; writeText itself throws where the file is
 * read-only or not a regular one. Round trips destroy the first store and read with a second, so
 * the values have to come from the disk.
 */
#include "platform/core/inisettingsbackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::IniSettingsBackend;
using platform::SettingsWriteError;

namespace {

// Gives no bytes for a file that cannot be opened as well as for an empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE can only stand in a void function. The file is closed, and its
// buffer written out, when the QFile is destroyed on return.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Points XDG_CONFIG_HOME at a fresh folder for the test's lifetime.
class IniSettingsBackendTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        old_ = qgetenv("XDG_CONFIG_HOME");
        // qgetenv gives an empty array both for an unset and for an empty variable; this flag lets
        // TearDown tell them apart and either unset the variable or put it back.
        hadOld_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    }
    void TearDown() override {
        if (hadOld_)
            qputenv("XDG_CONFIG_HOME", old_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString iniPath() const { return dir_.filePath("Orvane.ini"); }

    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_ = false;
};

TEST_F(IniSettingsBackendTest, StoresTheQuelm97SectionInOrvaneIniUnderXdgConfigHome) {
    EXPECT_EQ(IniSettingsBackend::defaultIniPath(), iniPath());
    {
        IniSettingsBackend store;
        EXPECT_FALSE(store.sectionExists("Quelm97"));
        store.writeText("Quelm97", "Height", "475");
        store.writeText("Quelm97", "Fontname", "Arial");
        store.flush();
    }
    const QByteArray file = readAll(iniPath());
    EXPECT_TRUE(file.contains("[Quelm97]")) << file.toStdString();
    EXPECT_TRUE(file.contains("Height=475")) << file.toStdString();

    const IniSettingsBackend again;
    EXPECT_TRUE(again.sectionExists("Quelm97"));
    EXPECT_FALSE(again.sectionExists("Other"));
    EXPECT_EQ(again.readText("Quelm97", "Fontname"), "Arial");
    // A missing entry reads as nullopt, which keeps it apart from an entry stored as empty text.
    EXPECT_EQ(again.readText("Quelm97", "Width"), std::nullopt);
    EXPECT_EQ(again.readText("Other", "Height"), std::nullopt);
}

TEST_F(IniSettingsBackendTest, EveryValueComesBackAsTheTextWritten) {
    // Among these are texts an ini reader could take for something else: QSettings splits an
    // unquoted value at commas and gives a leading @ a meaning of its own, and quotes, backslashes
    // and outer spaces need quoting or escaping.
    const QStringList values = {"0x3C",
                                "1",
                                "-2000",
                                "16777215",
                                "",
                                " padded ",
                                "Arial, Bold",
                                "@Variant(x)",
                                "semi;colon",
                                "a=b",
                                "back\\slash",
                                "quote\"d",
                                "Garamond \u00e9\u00df"};
    {
        IniSettingsBackend store;
        for (int i = 0; i < values.size(); ++i)
            store.writeText("Quelm97", QString("Entry%1").arg(i), values[i]);
        store.flush();
    }
    // The number stays in the file as it was written, 0x3C and not 60.
    EXPECT_TRUE(readAll(iniPath()).contains("Entry0=0x3C"));
    const IniSettingsBackend again;
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(again.readText("Quelm97", QString("Entry%1").arg(i)), values[i]) << i;
}

TEST_F(IniSettingsBackendTest, HandEditedValuesReadAsTheirText) {
    // The font name has a comma and no quotes; QSettings by itself would read it as a list of two
    // texts.
    writeAll(iniPath(), "[Quelm97]\nBackupInterval=0x3C\nFontname=Times New Roman, Bold\n"
                        "PrintButtonSwap=1\n");
    const IniSettingsBackend store;
    EXPECT_EQ(store.readText("Quelm97", "BackupInterval"), "0x3C");
    EXPECT_EQ(store.readText("Quelm97", "Fontname"), "Times New Roman, Bold");
    EXPECT_EQ(store.readText("Quelm97", "PrintButtonSwap"), "1");
}

TEST_F(IniSettingsBackendTest, CreatesAMissingConfigFolder) {
    const QString nested = dir_.filePath("not/yet/there");
    // Overrides the folder set by SetUp; TearDown still restores the value from before the test.
    qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
    IniSettingsBackend store;
    store.writeText("Quelm97", "Toolbar", "1");
    store.flush();
    EXPECT_TRUE(QFile::exists(nested + "/Orvane.ini"));
}

TEST_F(IniSettingsBackendTest, ReadOnlyFileRefusesWritesAndStaysUnchanged) {
    const QByteArray before = "[Quelm97]\nHeight=300\n";
    writeAll(iniPath(), before);
    ASSERT_TRUE(QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    {
        IniSettingsBackend store;
        EXPECT_EQ(store.readText("Quelm97", "Height"), "300");
        // The refusal comes at writeText, without waiting for a flush.
        EXPECT_THROW(store.writeText("Quelm97", "Height", "475"), SettingsWriteError);
    }
    EXPECT_EQ(readAll(iniPath()), before);
}

// A FIFO with no writer held the start for good: QSettings waited in open().
TEST_F(IniSettingsBackendTest, AFifoOrAFolderGivesTheDefaultsANoticeAndIsNeverWritten) {
    const QString fifo = dir_.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
    for (const QString& path : {fifo, dir_.filePath("folder.ini")}) {
        SCOPED_TRACE(path.toStdString());
        // Construction must succeed: notice() reports the path, reads give nothing, and only a
        // write throws.
        IniSettingsBackend store(path);
        EXPECT_FALSE(store.sectionExists("Quelm97"));
        EXPECT_EQ(store.readText("Quelm97", "Height"), std::nullopt);
        EXPECT_EQ(store.notice(), QDir::toNativeSeparators(path) + " is not a regular file");
        EXPECT_THROW(store.writeText("Quelm97", "Height", "475"), SettingsWriteError);
    }
    // lstat looks at the path itself, so a FIFO that a save had replaced by a regular file would
    // show here.
    struct stat facts {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
    EXPECT_TRUE(QFileInfo(dir_.filePath("folder.ini")).isDir());
    EXPECT_EQ(IniSettingsBackend(iniPath()).notice(), "") << "a missing file is a first start";
}

TEST_F(IniSettingsBackendTest, FlushThrowsWhenTheFileCannotBeWritten) {
    IniSettingsBackend store;
    // Accepted, as no file is there yet; the folder made afterwards is met only by flush.
    store.writeText("Quelm97", "Height", "475");
    // A folder in the file's place: nothing can be saved there.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Orvane.ini"));
    EXPECT_THROW(store.flush(), SettingsWriteError);
}

TEST_F(IniSettingsBackendTest, EntryNamesIgnoreCaseAndAWriteLeavesOneInTheCanonicalCase) {
    writeAll(iniPath(), "[quelm97]\nbackcolor=255\nFONTSIZE=12\n");
    {
        IniSettingsBackend store;
        EXPECT_TRUE(store.sectionExists("Quelm97"));
        EXPECT_EQ(store.readText("Quelm97", "Backcolor"), "255");
        EXPECT_EQ(store.readText("Quelm97", "Fontsize"), "12");
        // The write must replace the entry spelt backcolor: with two spellings left in the file,
        // it would be unclear which one the next read finds. FONTSIZE is not written and is still
        // found in any case.
        store.writeText("Quelm97", "Backcolor", "65280");
        store.flush();
    }
    const QByteArray file = readAll(iniPath());
    EXPECT_TRUE(file.contains("Backcolor=65280")) << file.toStdString();
    EXPECT_FALSE(file.contains("backcolor")) << file.toStdString();
    const IniSettingsBackend again;
    EXPECT_EQ(again.readText("Quelm97", "Backcolor"), "65280");
    EXPECT_EQ(again.readText("Quelm97", "Fontsize"), "12");
}

TEST_F(IniSettingsBackendTest, JunkSettingsFileIsNoWriteErrorWhenTheSectionWasWritten) {
    writeAll(iniPath(), "\x01\x02[[[junk\n=\n\xff\xfe garbage\n[Quelm97]\nHeight=300\n");
    {
        IniSettingsBackend store;
        EXPECT_EQ(store.readText("Quelm97", "Height"), "300");
        store.writeText("Quelm97", "Height", "475");
        store.writeText("Quelm97", "Fontname", "Arial, Bold");
        // The junk lines may not count as a failed save, since the section itself was written.
        EXPECT_NO_THROW(store.flush());
    }
    const IniSettingsBackend again;
    EXPECT_EQ(again.readText("Quelm97", "Height"), "475");
    EXPECT_EQ(again.readText("Quelm97", "Fontname"), "Arial, Bold");
}

TEST_F(IniSettingsBackendTest, JunkSettingsFileDoesNotHideAFailedWrite) {
    writeAll(iniPath(), "\x01\x02[[[junk\n=\n[Quelm97]\nHeight=300\n");
    IniSettingsBackend store;
    EXPECT_EQ(store.readText("Quelm97", "Height"), "300");
    store.writeText("Quelm97", "Height", "475");
    // Swapping the file for a folder makes the save really fail. With junk loaded as well, flush
    // has to tell this failure from a complaint about the file's format.
    ASSERT_TRUE(QFile::remove(iniPath()));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Orvane.ini"));
    EXPECT_THROW(store.flush(), SettingsWriteError);
}

} // namespace
