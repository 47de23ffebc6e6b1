#include "support/core/smalltmpfs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Before anything starts a thread.
    testsupport::enterSmallDiskNamespace();
    // Widget tests never need a display; the offscreen platform also keeps test discovery working.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches the machine's printers: CUPS is asked at a socket of this process's own where
    // nothing listens, with no system lpoptions naming a default, so every printer a test makes
    // writes PDF, on a machine with printers as on one without.
    const QTemporaryDir noPrinters;
    if (!noPrinters.isValid()) {
        std::fprintf(stderr, "no temporary folder for the printing sandbox\n");
        return 1;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(noPrinters.filePath(QStringLiteral("cups.sock"))));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(noPrinters.path()));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
