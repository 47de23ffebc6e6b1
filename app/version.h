#pragma once

#include <QString>

namespace app {

// The program's version as the build names it (the project version in CMake).
QString programVersion();
// The text --version prints.
QString versionText();

} // namespace app
