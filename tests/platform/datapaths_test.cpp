#include "platform/core/datapaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::DataLayout;

namespace {

// A folder standing for a prefix: bin/ for the program, share/quelm97/ for installed data, and
// XDG_DATA_HOME pointed at home/ for the test's lifetime.
class DataPathsTest : public testing::Test {
protected:
    // The old value is read in the initialiser list, before the body overwrites the variable.
    DataPathsTest() : oldDataHome_(qgetenv("XDG_DATA_HOME")) {
        QDir(root_.path()).mkpath("bin");
        qputenv("XDG_DATA_HOME", (root_.path() + "/home").toLocal8Bit());
    }
    ~DataPathsTest() override { qputenv("XDG_DATA_HOME", oldDataHome_); }

    QString at(const QString& relative) const { return root_.path() + '/' + relative; }
    QString programDir() const { return at("bin/"); }
    // Makes the parent folders first, because open() does not create them. The file stays empty,
    // since its existence is what counts here.
    void place(const QString& relative) const {
        QDir(root_.path()).mkpath(QFileInfo(at(relative)).path());
        QFile file(at(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir root_;
    QByteArray oldDataHome_;
};

#ifndef Q_OS_WIN
TEST_F(DataPathsTest, ReadOnlyDataIsFoundBesideTheProgramOrInTheInstalledDataFolder) {
    EXPECT_EQ(platform::dictionaryPath(programDir(), "ENGLISH.DCT"), at("bin/ENGLISH.DCT"))
        << "nowhere: the message names the program's folder";

    place("share/quelm97/ENGLISH.DCT");
    place("share/quelm97/QUELM97.HLP");
    EXPECT_EQ(platform::dictionaryPath(programDir(), "ENGLISH.DCT"),
              at("share/quelm97/ENGLISH.DCT"))
        << "installed layout";
    EXPECT_EQ(platform::readOnlyDataFile(programDir(), "QUELM97.HLP"),
              at("share/quelm97/QUELM97.HLP"));

    // The copy under share/ is still there, so this call has to choose between two existing files.
    place("bin/ENGLISH.DCT");
    EXPECT_EQ(platform::dictionaryPath(programDir(), "ENGLISH.DCT"), at("bin/ENGLISH.DCT"))
        << "build-tree layout: beside the program wins";
}
#endif

TEST_F(DataPathsTest, WritableFilesLiveInThePerUserFolderOrBesideTheProgram) {
    EXPECT_EQ(platform::userDataFolder(programDir(), DataLayout::PerUser), at("home/Quelm97/"));
    // The fixture never creates home/, so the folder can only come from the userDataFolder() call
    // above.
    EXPECT_TRUE(QFileInfo(at("home/Quelm97")).isDir()) << "made on first use";
    EXPECT_EQ(platform::userDictionaryPath(programDir(), DataLayout::PerUser),
              at("home/Quelm97/USERDCT.TXT"));

    EXPECT_EQ(platform::userDataFolder(programDir(), DataLayout::BesideProgram), programDir());
    EXPECT_EQ(platform::userDictionaryPath(programDir(), DataLayout::BesideProgram),
              at("bin/USERDCT.TXT"));
}

} // namespace
