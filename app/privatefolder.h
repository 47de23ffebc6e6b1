#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace app {

// Files that hold old or unsaved text: a folder only its owner may enter (0700), files only the
// owner may read (0600), and no step that follows a symbolic link.

// Makes `folder` (its parent must exist) or narrows its permissions; false when it is a link, not
// a folder, or not this user's.
bool ensurePrivateFolder(const QString& folder);
// Creates an empty file of mode 0600 that did not exist before: a write that replaces it keeps
// the mode.
bool createPrivateFile(const QString& path);
// At most `maxBytes` of a regular file that is not a link; nothing for anything else.
std::optional<QByteArray> readPrivateFile(const QString& path, qint64 maxBytes);

} // namespace app
