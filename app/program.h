#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The program's name: application title, caption prefix, settings section, and base name of the
// QuelmFile and of the help file.
inline const QString ProgramTitle = QStringLiteral("Quelm97");

// The folder of the executable `exePath`, with its trailing separator. Windows paths are
// upper-cased, as the system ignores their case; elsewhere a path keeps its case.
QString programDirOf(const QString& exePath);
// The help file QUELM97.HLP: beside the program, or in the installed data folder
// (platform::readOnlyDataFile).
QString helpFilePathIn(const QString& programDir);

// The application title: the text the desktop shows for the program as a whole (the taskbar
// button on Windows, the splash window's caption). Kept apart from Qt's application name, which
// names the settings and data folders and must not follow the caption.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// The file names given on the command line (see commandline.h); the start-up opens the first.
QStringList startupFiles();
void setStartupFiles(const QStringList& files);

} // namespace app
