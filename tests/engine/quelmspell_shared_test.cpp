#include "engine/quelmspell_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <optional>
#include <vector>

#include <sys/xattr.h>

using namespace quelmspelltest;

namespace {

// The user dictionary shared by several quelm-spell processes at once, as Emacs' flyspell, a
// second editor and the editor's own Add share it.
class SharedUserDictionary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const ToolRun made =
            runTool(QStringLiteral("mkdct"),
                    {QStringLiteral(QUELM_FIXTURES "/../engine/quelmspell_words.txt"), dictionary},
                    {}, folder.path());
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
    }

    // quelm-spell on the user dictionary under strace with `straceOptions`; nothing when strace
    // is missing or cannot trace here.
    std::optional<ToolRun> traced(const QStringList& straceOptions, const QByteArray& input) {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            return std::nullopt;
        QProcess process;
        useHome(process, folder.path());
        process.start(strace, QStringList{QStringLiteral("-f")} + straceOptions +
                                  QStringList{ToolDir + QStringLiteral("/quelm-spell"),
                                              QStringLiteral("-a"), QStringLiteral("-d"),
                                              dictionary, QStringLiteral("-p"), userDictionary});
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(120000))
            return std::nullopt;
        const QString err = QString::fromUtf8(process.readAllStandardError());
        if (err.contains(QStringLiteral("strace: ")))
            return std::nullopt;
        return ToolRun{
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, {}, err};
    }
    void writeUserDictionary(const QByteArray& bytes) const {
        QFile file(userDictionary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList savedWords() const {
        QFile file(userDictionary);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll())
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    const QString dictionary = folder.filePath(QStringLiteral("TEST.DCT"));
    const QString userDictionary = folder.filePath(QStringLiteral("USERDCT.TXT"));
};

// Each process read, merged and renamed the file with no lock: of 16 processes adding 50 words
// each, most words were lost, and every process still exited 0.
TEST_F(SharedUserDictionary, SixteenProcessesSavingAtOnceLoseNoWord) {
    constexpr int Processes = 16;
    constexpr int WordsEach = 50;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<QByteArray> inputs;
    QStringList expected;
    for (int p = 0; p < Processes; ++p) {
        QByteArray input;
        for (int w = 0; w < WordsEach; ++w) {
            const QString word = QStringLiteral("zq%1x%2").arg(QChar(u'a' + p)).arg(w);
            expected << word;
            // A save after every word, as Emacs saves after each insertion.
            input += "*" + word.toLatin1() + "\n#\n";
        }
        inputs.push_back(input);
        auto process = std::make_unique<QProcess>();
        useHome(*process, folder.path());
        process->start(ToolDir + QStringLiteral("/quelm-spell"),
                       {QStringLiteral("-a"), QStringLiteral("-d"), dictionary,
                        QStringLiteral("-p"), userDictionary});
        processes.push_back(std::move(process));
    }
    // Every process has read the (empty) file and waits at its banner: then all go at once.
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForStarted());
        while (process->state() == QProcess::Running && !process->canReadLine())
            process->waitForReadyRead(10000);
    }
    // Into the pipes now, not when each process is waited for in turn.
    for (size_t p = 0; p < processes.size(); ++p) {
        processes[p]->write(inputs[p]);
        ASSERT_TRUE(processes[p]->waitForBytesWritten(10000));
        processes[p]->closeWriteChannel();
    }
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const QStringList saved = savedWords();
    QStringList missing;
    for (const QString& word : expected)
        if (!saved.contains(word))
            missing << word;
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << expected.size() << " lost";
    EXPECT_EQ(saved.size(), expected.size());
}

// A save that cannot be made (here: its folder is gone) is reported with its cause, and the run
// ends with a failure instead of 0.
TEST_F(SharedUserDictionary, WordsThatCannotBeSavedEndTheRunWithAFailure) {
    const QString user = folder.filePath(QStringLiteral("gone/USERDCT.TXT"));
    const ToolRun result = runTool(
        QStringLiteral("quelm-spell"),
        {QStringLiteral("-a"), QStringLiteral("-d"), dictionary, QStringLiteral("-p"), user},
        "*zebrafish\n#\nzebrafish\n", folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("Cannot write user dictionary ") + user))
        << result.err.toStdString();
    EXPECT_TRUE(result.out.endsWith(QStringLiteral("*\n\n"))) << "the session went on";
}

// After the new file took the old one's name, the folder was not synced: a power cut could lose
// the rename, and with it the words. Watched in the real process with strace.
TEST_F(SharedUserDictionary, TheFolderIsSyncedAfterTheRename) {
    writeUserDictionary("hat\r\n");
    const QString trace = folder.filePath(QStringLiteral("trace.txt"));
    const std::optional<ToolRun> result =
        traced({QStringLiteral("-y"), QStringLiteral("-o"), trace, QStringLiteral("-e"),
                QStringLiteral("trace=rename,renameat,renameat2,fsync")},
               "*zebrafish\n#\n");
    if (!result)
        GTEST_SKIP() << "strace is missing or cannot trace here (scripts/install-deps installs it)";
    ASSERT_EQ(result->status, 0) << result->err.toStdString();
    ASSERT_TRUE(savedWords().contains(QStringLiteral("zebrafish")));
    QFile log(trace);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    const QString renamed = QStringLiteral("\"%1\") = 0").arg(userDictionary);
    const QString folderSynced =
        QStringLiteral("<%1>) = 0").arg(QFileInfo(userDictionary).absolutePath());
    qsizetype rename = -1;
    for (qsizetype i = 0; i < lines.size() && rename < 0; ++i)
        if (lines[i].contains(QStringLiteral("rename")) && lines[i].endsWith(renamed))
            rename = i;
    ASSERT_GE(rename, 0) << trace.toStdString();
    bool synced = false;
    for (qsizetype i = rename + 1; i < lines.size(); ++i)
        synced = synced ||
                 (lines[i].contains(QStringLiteral("fsync(")) && lines[i].endsWith(folderSynced));
    EXPECT_TRUE(synced) << lines.mid(rename).join(QLatin1Char('\n')).toStdString();
}

// A kill between writing a save and renaming it into place left USERDCT.TXT.XXXXXX for good.
// The next save removes it, and leaves a user's own file of a name like it.
TEST_F(SharedUserDictionary, TheNextSaveRemovesWhatAKilledSaveLeft) {
    writeUserDictionary("hat\r\n");
    // Leftovers are told from a user's files by an extended attribute.
    if (::setxattr(QFile::encodeName(userDictionary).constData(), "user.probe", "1", 1, 0) != 0)
        GTEST_SKIP() << "the file system of " << folder.path().toStdString()
                     << " keeps no extended attributes, so no leftover can be told apart";
    const std::optional<ToolRun> killed =
        traced({QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                QStringLiteral("trace=rename"), QStringLiteral("-e"),
                QStringLiteral("inject=rename:signal=SIGKILL")},
               "*zebrafish\n#\n");
    if (!killed)
        GTEST_SKIP() << "strace is missing or cannot trace here (scripts/install-deps installs it)";
    const QDir here(folder.path());
    const QStringList left = here.entryList({QStringLiteral("USERDCT.TXT.??????")}, QDir::Files);
    ASSERT_EQ(left.size(), 1) << "the kill came between the link and the rename";
    const QString mine = folder.filePath(QStringLiteral("USERDCT.TXT.Backup"));
    QFile backup(mine);
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.write("my own copy\r\n");
    backup.close();
    // Both old enough that no save of another instance can still be writing them.
    const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-600);
    for (const QString& name : {left.front(), QStringLiteral("USERDCT.TXT.Backup")}) {
        QFile file(here.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(earlier, QFileDevice::FileModificationTime));
    }

    const ToolRun saved = runTool(QStringLiteral("quelm-spell"),
                                  {QStringLiteral("-a"), QStringLiteral("-d"), dictionary,
                                   QStringLiteral("-p"), userDictionary},
                                  "*zebra\n#\n", folder.path());
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_FALSE(here.exists(left.front()));
    EXPECT_TRUE(QFile::exists(mine));
    EXPECT_EQ(savedWords(), QStringList({"hat", "zebra"}));
}

} // namespace
