#pragma once

#include "platform/core/datapaths.h"
#include "platform/qtsystem.h"
#include "support/fortunes.h"

#include <QFile>
#include <QString>

// The real system, but the program seems to live in `dir`, and an empty QuelmFile waits in its
// data folder: the window opens it as a user's start with Autoload does, and no box stops it.
// With the English dictionary, a copy of ENGLISH.DCT lies beside the program.
class SystemInFolder : public platform::QtSystem {
public:
    enum class Dictionary { None, English };

    explicit SystemInFolder(const QString& dir, Dictionary dictionary = Dictionary::None)
        : dir_(dir) {
        QFile(platform::userDataFolder(dir + QLatin1Char('/')) + QStringLiteral("Quelm97.txt"))
            .open(QIODevice::WriteOnly);
        if (dictionary == Dictionary::English)
            QFile::copy(englishDictionaryPath(), dir + QStringLiteral("/ENGLISH.DCT"));
    }
    QString executablePath() const override { return dir_ + QStringLiteral("/quelm97"); }

private:
    QString dir_;
};
