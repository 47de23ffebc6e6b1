#pragma once

#include <QString>

namespace platform {

// `path` itself when it exists, otherwise a file in its folder whose name differs only in case
// (the program names its help file in capitals); `path` when there is neither.
QString resolveHelpFile(const QString& path);

} // namespace platform
