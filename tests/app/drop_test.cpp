/*
 * These tests hand file drops to the program and check what becomes of the memo, the caption and
 * the open history. Most call filesDropped directly with a list of paths. The last two go through
 * Qt instead: watch attaches the drop handling to a widget, and dropOn then sends that widget real
 * drag events. Any message box a drop may raise has to be scripted before the drop is made.
 */
#include "documents_fixture.h"

#include <QAbstractScrollArea>
#include <QMimeData>
#include <QUrl>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

class FileDropTest : public DocumentsTest {
protected:
    // A drop of `urls` onto `target` as the desktop delivers it: enter, then drop.
    static bool dropOn(QWidget* target, const QList<QUrl>& urls) {
        // Both events keep only a pointer to this object, so it has to live until the last of them
        // is handled.
        QMimeData data;
        data.setUrls(urls);
        data.setText(urls.isEmpty() ? QString() : urls.first().toString());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
};

TEST_F(FileDropTest, aDroppedFileOpensAndJoinsTheHistory) {
    writeFile("Notes.txt", "dropped");
    fileDrop.filesDropped({path("Notes.txt")});
    EXPECT_EQ(window.caption, "Quelm97 - NOTES.TXT");
    EXPECT_EQ(documents.CurrentFilePath(), platformCase(path("Notes.txt")));
    EXPECT_EQ(window.memo.text(), "dropped");
    EXPECT_TRUE(window.saveEnabled);
    // The dialog is answered with no file, so the open command changes nothing and only shows
    // which history it was given.
    dialogs.expectOpenFile(std::nullopt);
    documents.mnuOpenClick();
    EXPECT_EQ(dialogs.openRequests()[0].history, QStringList{platformCase(path("Notes.txt"))});
}

TEST_F(FileDropTest, theSaveQuestionComesFirstAndCancelKeepsEverything) {
    writeFile("notes.txt", "dropped");
    type("draft");
    expectBox(MessageKind::Confirmation, "Name this file and save changes to it?",
              Buttons::YesNoCancel, Answer::Cancel);
    fileDrop.filesDropped({path("notes.txt")});
    EXPECT_EQ(window.memo.text(), "draft");
    EXPECT_EQ(window.caption, "Quelm97");
    EXPECT_TRUE(documents.openHistory().isEmpty());
}

TEST_F(FileDropTest, severalFilesBeepTellAndOpenTheFirst) {
    writeFile("a.txt", "first");
    writeFile("b.txt", "second");
    // Starting at -1 keeps a box that never appeared apart from one that appeared before the beep,
    // which would leave 0.
    int beepsAtBox = -1;
    expectBox(MessageKind::Information, "Only one dropped file at a time permitted.", Buttons::Ok,
              Answer::Ok, [&] { beepsAtBox = system.beeps(); });
    // c.txt is never written to disk, and only a.txt has to be readable.
    fileDrop.filesDropped({path("a.txt"), path("b.txt"), path("c.txt")});
    EXPECT_EQ(beepsAtBox, 1);
    EXPECT_EQ(window.memo.text(), "first");
    EXPECT_EQ(window.caption, "Quelm97 - A.TXT");
}

TEST_F(FileDropTest, aDroppedPathLongerThan79CharactersOpens) {
    // The folder's 70 characters, a slash and the 31 of the file name make 102, so the path passes
    // 79 wherever the temporary folder lies.
    const QString folder = QString(70, 'f');
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    const QString name = folder + "/a rather long document name.txt";
    writeFile(name, "long");
    ASSERT_GT(path(name).size(), 79);
    fileDrop.filesDropped({path(name)});
    EXPECT_EQ(window.memo.text(), "long");
    EXPECT_EQ(documents.CurrentFilePath(), platformCase(path(name)));
}

TEST_F(FileDropTest, aFileDroppedOnTheTextOpensInsteadOfBecomingText) {
    writeFile("notes.txt", "file contents");
    type("typed");
    // Typed text counts as unsaved and would bring up the save question, which this test does not
    // script.
    window.memo.setModified(false);
    fileDrop.watch(&window.memo);
    // In a scroll area the viewport receives the drag events, although it is the memo that was
    // given to watch.
    EXPECT_TRUE(dropOn(window.memo.viewport(), {QUrl::fromLocalFile(path("notes.txt"))}));
    EXPECT_EQ(window.memo.text(), "file contents");
    EXPECT_EQ(window.caption, "Quelm97 - NOTES.TXT");
}

TEST_F(FileDropTest, aDropWithoutLocalFilesIsLeftAlone) {
    QWidget target;
    fileDrop.watch(&target);
    EXPECT_FALSE(dropOn(&target, {QUrl("https://example.com/notes.txt")}));
    EXPECT_EQ(window.caption, "Quelm97");
    EXPECT_EQ(FileDrop::localFiles(nullptr), QStringList());
}

} // namespace
} // namespace testsupport
