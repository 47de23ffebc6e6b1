#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the program keeps its files. `programDir` is always the executable's folder with its
// trailing separator.
//
// Read-only data (the .DCT dictionaries, the help file) is looked for beside the program (a build
// tree, or any Windows copy) and then, except on Windows, in the installed data folder,
// `share/quelm97/` next to the installed `bin/`. Writable files (the QuelmFile, USERDCT.TXT) sit
// beside the program on Windows; elsewhere they live in the per-user data folder
// (~/.local/share/Quelm97/), where an installed program can write and `make clean` cannot reach.
enum class DataLayout { BesideProgram, PerUser };

// The layout of this platform: BesideProgram on Windows, PerUser elsewhere.
DataLayout nativeDataLayout();

// The folders that may hold read-only data, in the order they are searched.
QStringList readOnlyDataFolders(const QString& programDir);
// The first of those folders that holds `name`, joined with it; beside the program when none
// does, so that a message names the place the file was expected.
QString readOnlyDataFile(const QString& programDir, const QString& name);

// The folder of the writable files, with its trailing separator. The per-user folder is made when
// it is missing.
QString userDataFolder(const QString& programDir, DataLayout layout = nativeDataLayout());

// The main dictionary `name` (e.g. "ENGLISH.DCT"), as readOnlyDataFile finds it.
QString dictionaryPath(const QString& programDir, const QString& name);
// The user dictionary, USERDCT.TXT in the folder of the writable files.
QString userDictionaryPath(const QString& programDir, DataLayout layout = nativeDataLayout());

} // namespace platform
