#pragma once

#include <QString>
#include <QStringList>

// Where quelm-spell finds the files the editor keeps.

// Folders that hold the dictionaries: beside the program (a build tree, Windows), then the
// installed share/quelm97 beside the program's bin folder.
QStringList dictionaryFolders();

// The dictionary named on the command line. A name without a folder ("ENGLISH", "BRITISH.DCT",
// "british") is looked for in dictionaryFolders() as given, with ".DCT" added, and upper-cased,
// then in the working folder; a path is taken as it is. When nothing is found, `given` itself,
// for the error message to name.
QString findDictionary(const QString& given);

// The user dictionary the editor uses: USERDCT.TXT in Quelm97's per-user data folder
// (~/.local/share/Quelm97 on Linux), beside the program on Windows.
QString defaultUserDictionary();
