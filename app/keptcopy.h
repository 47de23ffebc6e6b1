#pragma once

#include "document/recoveryfile.h"

#include <QString>

namespace app {

// Keeps a text that is about to be replaced by the file's other version (Take Theirs) in the
// recovery folder `folder` (with its trailing separator), in the recovery file's format, as
// "kept-DATE-TIME-N.kept", so that it is never simply gone. Recovery does not offer these at
// start-up: they are not a dead window's text. Returns the file's path; throws FileError.
QString keepReplacedText(const QString& folder, const document::RecoveryRecord& record);

} // namespace app
