#pragma once

#include <QString>

namespace spell::ui {

// The folder LoadDictionary opens the dictionary `dictionaryName` in, with its trailing separator:
// the DictionaryPath property as given, or for "APPLICATIONPATH" (any letter case) the folder of
// the program's read-only data that holds it (beside `executablePath`, or the installed data
// folder).
QString resolveDictionaryPath(const QString& dictionaryPath, const QString& executablePath,
                              const QString& dictionaryName);

} // namespace spell::ui
