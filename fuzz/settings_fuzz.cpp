// libFuzzer target: the input is a settings file, junk and all, and values to write over it.
// Reading any entry never fails, and what is written reads back the same after the file is
// opened again.
#include "document/settingsstore.h"
#include "fuzzcheck.h"
#include "platform/core/inisettingsbackend.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

using namespace document;

namespace {

// The entries a file's junk might hold and the program's own; written values go to these.
const QStringList entries{QStringLiteral("Top"), QStringLiteral("Backcolor"),
                          QStringLiteral("FontName"), QStringLiteral("LastFile")};
const QString section = QStringLiteral("Quelm97");

void readEverything(const SettingsStore& store, const QString& file) {
    // Every name the file holds, in the case it has there, and the program's own names.
    QStringList sections{section};
    QStringList names = entries;
    const QSettings raw(file, QSettings::IniFormat);
    sections += raw.childGroups();
    names += raw.allKeys();
    for (const QString& s : sections) {
        store.sectionExists(s);
        for (const QString& name : names) {
            store.readInteger(s, name, 7);
            store.readBoolean(s, name, true);
            store.readText(s, name, QString());
        }
    }
}

} // namespace

// Layout of an input: one byte n, then n bytes of values (UTF-8, separated by 0x01), then the
// settings file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const size_t valueLength = std::min<size_t>(data[0], size - 1);
    const QString valueText =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(valueLength));
    const QByteArray file(reinterpret_cast<const char*>(data + 1 + valueLength),
                          qsizetype(size - 1 - valueLength));

    static QTemporaryDir folder;
    static int run = 0;
    // A new name for every input: QSettings keeps what it read of a path in memory.
    const QString path = folder.filePath(QStringLiteral("Orvane%1.ini").arg(++run));
    {
        QFile out(path);
        fuzzCheck(out.open(QIODevice::WriteOnly) && out.write(file) == file.size(),
                  "the settings file can be made");
    }
    QStringList values = valueText.split(QChar(1));
    {
        platform::IniSettingsBackend backend(path);
        SettingsStore store(backend);
        readEverything(store, path);
        for (qsizetype i = 0; i < qMin(values.size(), entries.size()); ++i)
            store.writeText(section, entries[i], values[i]);
        store.writeInteger(section, QStringLiteral("Left"), int(file.size()) - 100);
        try {
            store.close();
        } catch (const platform::SettingsWriteError&) {
            fuzzCheck(false, "the settings are stored whatever the file held before");
        }
    }
    {
        platform::IniSettingsBackend backend(path);
        SettingsStore store(backend);
        for (qsizetype i = 0; i < qMin(values.size(), entries.size()); ++i)
            fuzzCheck(store.readText(section, entries[i], QStringLiteral("none")) == values[i],
                      "a text written reads back the same");
        fuzzCheck(store.readInteger(section, QStringLiteral("Left"), 0) == int(file.size()) - 100,
                  "a number written reads back the same");
        fuzzCheck(store.sectionExists(section), "the section written is there");
    }
    QFile::remove(path);
    return 0;
}
