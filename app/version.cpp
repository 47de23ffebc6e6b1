#include "app/version.h"

QString programVersion() {
    return QStringLiteral(QUELM97_VERSION);
}
