#pragma once

#include <QString>

// The folder LoadDictionary opens the dictionary in, with its trailing separator: the
// DictionaryPath property as given, or for "APPLICATIONPATH" (any letter case) the folder of the
// program `executablePath`. The user dictionary lies beside the dictionary.
QString resolveDictionaryPath(const QString& dictionaryPath, const QString& executablePath);
