/*
 * Hands out the build's QUELM97_VERSION macro, a string literal, as QString.
 */
#include "app/version.h"

namespace app {

QString programVersion() {
    return QStringLiteral(QUELM97_VERSION);
}

} // namespace app
