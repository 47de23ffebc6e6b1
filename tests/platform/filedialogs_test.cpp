/*
 * Tests how pipe-separated filter text becomes Qt name filters and how open and save dialogs are
 * set up with it. Filters are chosen by a one-based index, which fileChoiceOf reads back from the
 * dialog. The open dialog is only configured and inspected, while the save dialog is driven
 * through accept() with a timer ready to answer a message box.
 */
#include "platform/filedialogs.h"
#include "platform/filefilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using platform::qtNameFilters;

namespace {

const QString openFilter = "Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm";

// The pattern is added in brackets unless the description already names the same one, ignoring
// case. "Text (*.TXT)" with "*.txt;*.text" still gets the full list, because the two differ. An
// empty description leaves the bare pattern, and a last description without a pattern gets (*).
TEST(FileFilter, PairsBecomeQtNameFilters) {
    const struct {
        const char* name;
        QString filter;
        QStringList expected;
    } rows[] = {
        {"description already names its pattern",
         openFilter,
         {"Text files (*.TXT)", "All files (*.*)", "HTML files (*.HTM)"}},
        {"pattern appended", "Notes|*.txt", {"Notes (*.txt)"}},
        {"semicolon lists", "Web pages|*.htm;*.html", {"Web pages (*.htm *.html)"}},
        {"description with other patterns",
         "Text (*.TXT)|*.txt;*.text",
         {"Text (*.TXT) (*.txt *.text)"}},
        {"empty description", "|*.log", {"*.log"}},
        {"description without pattern", "Text|*.txt|Anything", {"Text (*.txt)", "Anything (*)"}},
        {"empty filter", "", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(qtNameFilters(row.filter), row.expected) << row.name;
}

// A filter that is not in the list gives 1, the same answer as the first filter, so the result
// alone does not tell the two apart.
TEST(FileFilter, IndexIsOneBasedAndFallsBackToTheFirst) {
    const QStringList filters = qtNameFilters(openFilter);
    EXPECT_EQ(platform::filterIndexOf(filters, "HTML files (*.HTM)"), 3);
    EXPECT_EQ(platform::filterIndexOf(filters, "Missing"), 1);
}

TEST(OpenDialog, ShowsTheRequestedTitleFilterAndHistory) {
    QFileDialog dialog;
    platform::configureOpenDialog(dialog, {.title = "Open File",
                                           .defaultExt = "txt",
                                           .filter = openFilter,
                                           .filterIndex = 2,
                                           .history = {"/HOME/A.TXT", "/TMP/B.TXT"},
                                           .fileName = {}});
    EXPECT_EQ(dialog.windowTitle(), "Open File");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.defaultSuffix(), "txt");
    EXPECT_EQ(dialog.selectedNameFilter(), "All files (*.*)");
    // The index survives the round trip: 2 selected "All files", the second of three filters, and
    // 2 is read back.
    EXPECT_EQ(platform::fileChoiceOf(dialog).filterIndex, 2);

    QMenu* menu = platform::historyMenu(dialog);
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction* action : menu->actions())
        shown << action->text();
    EXPECT_EQ(shown, QStringList({"/HOME/A.TXT", "/TMP/B.TXT"}));
}

// Index 9 is past the three filters and falls back to 1. With no history there is no menu at all,
// so callers of historyMenu must expect null.
TEST(OpenDialog, FilterIndexOutOfRangeSelectsTheFirst) {
    QFileDialog dialog;
    platform::configureOpenDialog(dialog, {.title = "Open File",
                                           .defaultExt = "txt",
                                           .filter = openFilter,
                                           .filterIndex = 9,
                                           .history = {},
                                           .fileName = {}});
    EXPECT_EQ(platform::fileChoiceOf(dialog).filterIndex, 1);
    EXPECT_EQ(platform::historyMenu(dialog), nullptr);
}

// Accepts the save dialog on `path`, answering any box it raises; returns that box's text.
QString acceptSave(platform::SaveFileDialog& dialog, const QString& path) {
    QString boxText;
    // Owned here, so it never fires after this function when no box came.
    QTimer answer;
    answer.setSingleShot(true);
    // The box text is read before the click that closes the box. When no message box is the active
    // modal widget, nothing is clicked and boxText stays empty.
    QObject::connect(&answer, &QTimer::timeout, [&boxText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    // The timer has to be started before accept(): a modal box holds accept() up until it is
    // answered, and it is the box's own event loop that lets the timer fire.
    answer.start(0);
    dialog.selectFile(path);
    dialog.accept();
    return boxText;
}

TEST(SaveDialog, RefusesAReadOnlyFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("LOCKED.TXT");
    {
        // This block creates an empty file and closes it before the permissions change.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    platform::SaveFileDialog dialog(
        {.title = {}, .defaultExt = "txt", .filter = openFilter, .filterIndex = 1, .fileName = {}},
        nullptr);
    dialog.setDirectory(dir.path());
    const QString text = acceptSave(dialog, path);
    EXPECT_TRUE(text.contains("This file is set to read-only.")) << text.toStdString();
    // Answering the box with OK only dismisses the message; the save itself must still be refused.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(SaveDialog, AcceptsANewFileAndAddsTheDefaultSuffix) {
    QTemporaryDir dir;
    platform::SaveFileDialog dialog(
        {.title = {}, .defaultExt = "txt", .filter = openFilter, .filterIndex = 1, .fileName = {}},
        nullptr);
    dialog.setDirectory(dir.path());
    // No box may appear for a file that does not exist yet. "NOTES" has no suffix, so the default
    // "txt" is added and the choice reads "NOTES.txt".
    EXPECT_EQ(acceptSave(dialog, dir.filePath("NOTES")), QString());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(platform::fileChoiceOf(dialog).fileName, dir.filePath("NOTES.txt"));
}

} // namespace
