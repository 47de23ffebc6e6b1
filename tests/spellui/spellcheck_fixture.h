#pragma once

#include "spell/ui/absspell.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"
#include "spell/ui/spell32.h"
#include "spell/ui/wpspell.h"
#include "support/core/fakeeditcontrol.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakesystem.h"
#include "support/core/scriptedprompts.h"
#include "tools/mkdct/dctbuilder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace spelltest {

using namespace spell::ui;

// The words the test dictionary knows, in lookup form.
inline std::vector<std::string> knownWords() {
    std::vector<std::string> words = {"the", "cat", "sat",   "on",     "mat", "dog",
                                      "big", "and", "their", "kitten", "lot", "spell"};
    std::sort(words.begin(), words.end());
    return words;
}

// The event pump of a test: a waiting question is answered by `onWait` before each sleep.
class AnsweringPump : public testsupport::FakeEventPump {
public:
    std::function<void()> onWait;
    void waitForEvents(int milliseconds) override {
        if (onWait)
            onWait();
        FakeEventPump::waitForEvents(milliseconds);
    }
};

// One answer of the script: the word the question must be about, the replacement typed first
// (when set), the answer, and what the user does meanwhile.
struct Reply {
    QString word;
    TSpellAction action;
    std::optional<QString> replacement = std::nullopt;
    std::function<void()> meanwhile = {};
};

// A spell-check component whose program lives in a folder holding ENGLISH.DCT, with scripted
// message boxes and a script of answers.
class SpellCheckTest : public testing::Test {
protected:
    SpellCheckTest() {
        writeFile(QStringLiteral("ENGLISH.DCT"), buildDct(knownWords()).file);
        system.setExecutablePath(folder.filePath(QStringLiteral("quelm97")));
        pump.onWait = [this] { answer(); };
        spell = std::make_unique<TSpellDlg>(&owner, prompts, pump, system);
        spell->SetDictionaryName(QStringLiteral("ENGLISH.DCT"));
        spell->SetAutoSuggest(true);
    }
    ~SpellCheckTest() override { EXPECT_TRUE(replies.empty()) << replies.size() << " unused"; }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TWPSpellDlg& dialog() const { return *static_cast<TWPSpellDlg*>(spell->dialog()); }
    void expectMessage(const QString& text) {
        prompts.expect(platform::MessageKind::Information, text, platform::Buttons::Ok,
                       platform::Answer::Ok);
    }
    static QString noErrors() {
        return QStringLiteral("No errors found. Spell checking complete...");
    }
    static QString complete() { return QStringLiteral("Spell checking complete."); }

    QTemporaryDir folder;
    QWidget owner;
    testsupport::ScriptedPrompts prompts;
    AnsweringPump pump;
    testsupport::FakeSystem system;
    std::unique_ptr<TSpellDlg> spell;
    std::deque<Reply> replies;
    // The words asked about, as the dialog showed them.
    QStringList asked;

private:
    void answer() {
        TWPSpellDlg& d = dialog();
        if (!d.isVisible() || d.Action != TSpellAction::saNone)
            return;
        asked << d.lblNotFound->text();
        if (replies.empty()) {
            ADD_FAILURE() << "no answer for " << d.lblNotFound->text().toStdString();
            d.btnClose->click();
            return;
        }
        const Reply reply = replies.front();
        replies.pop_front();
        EXPECT_EQ(d.lblNotFound->text(), reply.word);
        if (reply.meanwhile)
            reply.meanwhile();
        if (reply.replacement)
            d.SetReplacement(*reply.replacement);
        d.Action = reply.action;
    }
};

} // namespace spelltest
