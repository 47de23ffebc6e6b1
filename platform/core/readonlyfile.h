#pragma once

#include <QString>

namespace platform {

// True when a file exists at `path` and may not be changed: the user cannot write it, or its
// owner has marked it read-only (which an administrator could otherwise write through).
bool isReadOnlyFile(const QString& path);

} // namespace platform
