#pragma once

#include <QString>

namespace platform {

// A save takes its place by linking the new file as NAME.XXXXXX beside NAME and renaming it; a
// kill between the two leaves NAME.XXXXXX behind. The new file is marked as one of ours while it
// is written (an extended attribute, where the file system keeps them), so that a later save of
// NAME can tell our leftovers from a user's own NAME.backup. Where nothing can be marked, nothing
// is ever removed.
void markPendingSave(int fd);
// The file now at `path` is in place: no longer a pending save.
void clearPendingSave(const QString& path);
// Removes the leftovers of our own saves of `path`: regular files of this user named NAME and six
// letters, marked, and untouched for a minute (so that another instance's save under way stays).
void removeStaleSaves(const QString& path);

} // namespace platform
