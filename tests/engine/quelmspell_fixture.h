#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quelmspelltest {

inline const QString ToolDir = QStringLiteral(QUELM_BIN_DIR);

struct ToolRun {
    int status; // -1 when the process did not end normally (a signal)
    QString out;
    QString err;
};

// Runs a tool of the build with its per-user data folder (where quelm-spell keeps the editor's
// user dictionary) inside `home`, never the real one.
inline void useHome(QProcess& process, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    process.setProcessEnvironment(environment);
}

inline ToolRun runTool(const QString& program, const QStringList& arguments,
                       const QByteArray& input, const QString& home) {
    QProcess process;
    useHome(process, home);
    process.setWorkingDirectory(home);
    process.start(ToolDir + QLatin1Char('/') + program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The user dictionary quelm-spell uses without -p, for a run with runTool(..., home).
inline QString editorUserDictionary(const QString& home) {
    return home + QStringLiteral("/.local/share/Quelm97/USERDCT.TXT");
}

} // namespace quelmspelltest
