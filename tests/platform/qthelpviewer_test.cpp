/*
 * Drives a QtHelpViewer with a small HTML help file in a temporary folder and reads the result
 * from its window. showContents and showSearch take a path and show that page; for a path that is
 * missing or no regular file, showContents puts a message in the same browser instead.
 */
#include "platform/helpwindow.h"
#include "platform/qthelpviewer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class QtHelpViewerTest : public testing::Test {
protected:
    void SetUp() override {
        QFile file(dir_.filePath("Quelm97.hlp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>Quelm97 Help</title></head>"
                   "<body><h1>Contents</h1><p>Press F2 for the QuelmFile.</p></body></html>");
    }
    // Reads through window(), so a test calls it only after a show call.
    QString text() const { return viewer_.window()->browser()->toPlainText(); }

    QTemporaryDir dir_;
    platform::QtHelpViewer viewer_;
};

TEST_F(QtHelpViewerTest, ContentsShowTheHelpFileWhateverTheCaseOfItsName) {
    viewer_.showContents(dir_.filePath("QUELM97.HLP"));
    ASSERT_NE(viewer_.window(), nullptr);
    EXPECT_TRUE(viewer_.window()->isVisible());
    EXPECT_TRUE(text().contains("Press F2 for the QuelmFile.")) << text().toStdString();
    EXPECT_EQ(viewer_.window()->windowTitle(), "Quelm97 Help");

    // quit hides the window but keeps it, so window() can still be used afterwards.
    viewer_.quit(dir_.filePath("QUELM97.HLP"));
    EXPECT_FALSE(viewer_.window()->isVisible());
}

TEST_F(QtHelpViewerTest, MissingHelpFileIsSaidInTheWindow) {
    viewer_.showContents(dir_.filePath("NOHELP.HLP"));
    EXPECT_TRUE(text().contains("Cannot find the help file")) << text().toStdString();
}

// A help file that is no regular file is named as such, never waited on or called missing.
TEST_F(QtHelpViewerTest, AHelpFileThatIsAFifoOrAFolderIsSaidToBeNoRegularFile) {
    const QString fifo = dir_.filePath("FIFO.HLP");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("FOLDER.HLP"));
    // The same viewer shows both in turn, so the second message must replace the first.
    for (const QString& path : {fifo, dir_.filePath("FOLDER.HLP")}) {
        viewer_.showContents(path);
        EXPECT_EQ(text(), QDir::toNativeSeparators(path) + " is not a regular file.");
    }
}

TEST_F(QtHelpViewerTest, SearchFindsTextInThePage) {
    viewer_.showSearch(dir_.filePath("Quelm97.hlp"));
    QLineEdit* search = viewer_.window()->searchBox();
    search->setText("QuelmFile");
    // Does what the Enter key would. The match found becomes the selection of the browser's
    // cursor.
    emit search->returnPressed();
    EXPECT_EQ(viewer_.window()->browser()->textCursor().selectedText(), "QuelmFile");
}

} // namespace
