/*
 * Checks quelm-spell from inside a real Emacs. The tool is first run directly to learn its first
 * suggestion for wrld, then Emacs runs a Lisp script in batch mode, and its printed report must
 * name the same correction. Both runs use one temporary home, so no personal settings or words
 * come in.
 */
#include "engine/quelmspell_fixture.h"

#include <QFile>
#include <QStandardPaths>

using namespace quelmspelltest;

namespace {

// Emacs itself, pointed at quelm-spell as the README says: flyspell marks the misspelt word and
// offers the engine's first suggestion for it.
TEST(QuelmSpellEmacs, FlyspellFlagsTheWordAndOffersTheFirstSuggestion) {
    const QString emacs = QStandardPaths::findExecutable(QStringLiteral("emacs"));
    if (emacs.isEmpty()) {
        GTEST_SKIP() << "no emacs on this machine (Debian emacs-nox)";
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString note = home.filePath(QStringLiteral("note.txt"));
    QFile file(note);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("The wrld is round and the sky is bleu.\n");
    // Closing flushes the text to disk before Emacs reads it.
    file.close();

    const ToolRun engine =
        runTool(QStringLiteral("quelm-spell"),
                {QStringLiteral("-a"), QStringLiteral("-d"), QStringLiteral("ENGLISH")}, "^wrld\n",
                home.path());
    const QString answer = engine.out.section(QLatin1Char('\n'), 1, 1);
    ASSERT_TRUE(answer.startsWith(QStringLiteral("& wrld "))) << engine.out.toStdString();
    // Takes the text between the first colon and the next comma, so a line ending in \"1: world,
    // wild\" would give world. Reading it here keeps the test independent of how suggestions are
    // ranked.
    const QString first =
        answer.section(QStringLiteral(": "), 1).section(QStringLiteral(", "), 0, 0);

    QProcess process;
    useHome(process, home.path());
    // Starts from the environment set by useHome; a fresh one would lose the temporary home.
    QProcessEnvironment environment = process.processEnvironment();
    environment.insert(QStringLiteral("QUELM_SPELL"), ToolDir + QStringLiteral("/quelm-spell"));
    environment.insert(QStringLiteral("NOTE"), note);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(emacs, {QStringLiteral("--batch"), QStringLiteral("-Q"), QStringLiteral("-l"),
                          QStringLiteral(QUELM_FIXTURES "/../engine/quelmspell_emacs.el")});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << err.toStdString();
    // The script reports bleu first, the reverse of the order in the note.
    EXPECT_TRUE(out.contains(QStringLiteral("flagged: bleu wrld\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("corrected: The %1 is round").arg(first)))
        << out.toStdString() << " (first suggestion " << first.toStdString() << ")";
}

} // namespace
