#pragma once

#include "app/backup.h"
#include "app/documents.h"
#include "app/documentwindow.h"
#include "app/drop.h"
#include "app/quelmfile.h"
#include "platform/memoedit.h"
#include "support/core/fakeclipboard.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakehelpviewer.h"
#include "support/core/fakeshell.h"
#include "support/core/fakesystem.h"
#include "support/core/memorysettingsbackend.h"
#include "support/core/scriptedprompts.h"
#include "support/gui/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

using namespace app;

// The main window as the document commands see it, around a real text control.
class FakeDocumentWindow : public DocumentWindow {
public:
    platform::EditControl& documentText() override { return memo; }
    void setCaption(const QString& text) override { caption = text; }
    void setSaveControlsEnabled(bool enabled) override { saveEnabled = enabled; }
    bool isShowing() const override { return showing; }
    void showSplash() override { ++splashShown; }
    void minimizeApplication() override { ++minimized; }
    void setBusyCursor(bool on) override { busy = on; }
    void setMainMemoVisible(bool visible) override {
        memo.setVisible(visible);
        if (!visible)
            ++memoHidden;
    }
    void focusMainMemo() override { ++focused; }
    void resetBackupCounter() override {
        if (backup)
            backup->resetCounter();
    }
    void MemoChange() override { charsPanel = QString::number(memo.textLength()) + ' '; }
    void closeWindow() override { ++closeRequests; }

    platform::MemoEdit memo;
    AutoBackup* backup = nullptr;
    QString caption = "Quelm97";
    QString charsPanel;
    bool saveEnabled = true;
    bool showing = true;
    bool busy = false;
    int splashShown = 0;
    int minimized = 0;
    int memoHidden = 0;
    int focused = 0;
    int closeRequests = 0;
};

// `size` bytes of 50-byte CR LF lines (one short line at the end when it does not divide).
inline QByteArray linesOfBytes(qsizetype size) {
    const QByteArray line = QByteArray(48, 'x') + "\r\n";
    QByteArray bytes = line.repeated(size / line.size());
    return bytes + QByteArray(size - bytes.size(), 'y');
}

// One window with its documents, QuelmFile, drop handler and backup, over scripted services and
// a temporary folder that stands for the program's directory.
class DocumentsTest : public testing::Test {
protected:
    DocumentsTest() {
        window.backup = &backup;
        window.memo.setText(QString());
    }
    ~DocumentsTest() override {
        prompts.verify();
        dialogs.verify();
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString programDir() const { return dir.path() + '/'; }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray fileBytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Opens `name` through the open dialog, with no changes to ask about.
    void open(const QString& name) {
        dialogs.expectOpenFile(platform::FileChoice{path(name), 1});
        documents.mnuOpenClick();
    }
    // Types at the end of the text, as the user would.
    void type(const QString& text) {
        window.memo.moveCursor(QTextCursor::End);
        window.memo.insertPlainText(text);
    }
    void expectBox(platform::MessageKind kind, const QString& text, platform::Buttons buttons,
                   platform::Answer answer, std::function<void()> onShow = {}) {
        prompts.expect(kind, text, buttons, answer, std::move(onShow));
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedDialogs dialogs;
    FakeShell shell;
    FakeHelpViewer help;
    FakeSystem system;
    FakeClipboard clipboard;
    MemorySettingsBackend settings;
    FakeEventPump events;
    Services services{prompts, dialogs, shell, help, system, clipboard, settings, events};
    FakeDocumentWindow window;
    Documents documents{window, services};
    AutoBackup backup{documents, 10};
    QuelmFile quelmFile{documents, prompts, programDir()};
    FileDrop fileDrop{documents, prompts, system, events};
};

} // namespace testsupport
