/*
 * Supplies the version string set at build time through QUELM97_VERSION.
 */
#include "app/version.h"

#include "app/program.h"

namespace app {

QString programVersion() {
    return QStringLiteral(QUELM97_VERSION);
}

QString versionText() {
    return ProgramTitle + ' ' + programVersion() + '\n';
}

} // namespace app
