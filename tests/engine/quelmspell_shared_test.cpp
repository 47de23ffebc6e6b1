#include "engine/quelmspell_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <vector>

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
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is missing (scripts/install-deps installs it)";
    QFile existing(userDictionary);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("hat\r\n");
    existing.close();
    const QString trace = folder.filePath(QStringLiteral("trace.txt"));
    QProcess process;
    useHome(process, folder.path());
    process.start(strace,
                  {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-o"), trace,
                   QStringLiteral("-e"), QStringLiteral("trace=rename,renameat,renameat2,fsync"),
                   ToolDir + QStringLiteral("/quelm-spell"), QStringLiteral("-a"),
                   QStringLiteral("-d"), dictionary, QStringLiteral("-p"), userDictionary});
    process.write("*zebrafish\n#\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(120000));
    const ToolRun result{process.exitCode(), {}, QString::fromUtf8(process.readAllStandardError())};
    QFile traced(trace);
    if (result.status != 0 && !traced.exists())
        GTEST_SKIP() << "strace cannot trace here: " << result.err.toStdString();
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    ASSERT_TRUE(savedWords().contains(QStringLiteral("zebrafish")));
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(traced.readAll()).split(QLatin1Char('\n'));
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

} // namespace
