#include "platform/core/inisettingsbackend.h"

#include "platform/core/readonlyfile.h"
#include "platform/core/regularfile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {

namespace {

#ifdef Q_OS_WIN
const QString nativeStore = QStringLiteral("HKEY_CURRENT_USER\\Software\\Orvane");
#endif

QString key(const QString& section, const QString& entry) {
    return section + '/' + entry;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The keys of every entry named `entry` in every section named `section`, in any case, as the
// registry ignores the case of both; the canonical spelling first when it is there.
QStringList keysOf(QSettings& settings, const QString& section, const QString& entry) {
    QStringList keys;
    for (const QString& group : settings.childGroups()) {
        if (!sameName(group, section))
            continue;
        settings.beginGroup(group);
        for (const QString& name : settings.childKeys()) {
            if (sameName(name, entry))
                keys.append(key(group, name));
        }
        settings.endGroup();
    }
    const qsizetype canonical = keys.indexOf(key(section, entry));
    if (canonical > 0)
        keys.move(canonical, 0);
    return keys;
}

// `path`, or nothing when what stands there cannot be read as a settings file.
QString usablePath(const QString& path, QString& unusable) {
    const FileRead found = checkRegularFile(path);
    if (found.ok() || found.failure == ReadFailure::Missing)
        return path;
    unusable = found.message(path);
    return {};
}

} // namespace

IniSettingsBackend::IniSettingsBackend()
#ifdef Q_OS_WIN
    : settings_(nativeStore, QSettings::NativeFormat){}
#else
    : settings_(usablePath(defaultIniPath(), unusable_), QSettings::IniFormat) {
}
#endif

      IniSettingsBackend::IniSettingsBackend(const QString& iniFile)
    : settings_(usablePath(iniFile, unusable_), QSettings::IniFormat) {
}

QString IniSettingsBackend::defaultIniPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane.ini");
}

bool IniSettingsBackend::sectionExists(const QString& section) const {
    return settings_.childGroups().contains(section, Qt::CaseInsensitive);
}

std::optional<QString> IniSettingsBackend::readText(const QString& section,
                                                    const QString& entry) const {
    const QStringList keys = keysOf(settings_, section, entry);
    if (keys.isEmpty())
        return std::nullopt;
    const QVariant value = settings_.value(keys.front());
    if (!value.isValid())
        return std::nullopt;
    // A hand-edited INI line with commas comes back as a list; it was one text in the file.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void IniSettingsBackend::writeText(const QString& section, const QString& entry,
                                   const QString& value) {
    if (!writable())
        throw SettingsWriteError(
            (unusable_.isEmpty() ? QStringLiteral("Cannot write to %1").arg(settings_.fileName())
                                 : unusable_)
                .toStdString());
    // One entry in the canonical case: a hand-written "backcolor" gives way to "Backcolor".
    for (const QString& other : keysOf(settings_, section, entry)) {
        if (other != key(section, entry))
            settings_.remove(other);
    }
    settings_.setValue(key(section, entry), value);
    written_.insert(key(section, entry), value);
}

void IniSettingsBackend::flush() {
    settings_.sync();
    if (settings_.status() == QSettings::NoError || writtenValuesAreStored())
        return;
    throw SettingsWriteError(
        QStringLiteral("Cannot save %1").arg(settings_.fileName()).toStdString());
}

bool IniSettingsBackend::writtenValuesAreStored() const {
    // A file that could not be parsed leaves QSettings reporting a format error for good, and a
    // failed write after it reports nothing new; so a read error is no write error only when
    // what was written reads back from the store as written.
    if (settings_.status() == QSettings::AccessError || settings_.format() != QSettings::IniFormat)
        return false;
    // Read from a copy: QSettings objects on one path share what they hold in memory.
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("stored.ini"));
    if (!copyFolder.isValid() || !QFile::copy(settings_.fileName(), copy))
        return false;
    const QSettings stored(copy, QSettings::IniFormat);
    for (auto it = written_.cbegin(); it != written_.cend(); ++it) {
        if (stored.value(it.key()).toString() != it.value())
            return false;
    }
    return true;
}

bool IniSettingsBackend::writable() const {
    if (!unusable_.isEmpty() || !settings_.isWritable())
        return false;
    if (settings_.format() != QSettings::IniFormat)
        return true;
    return !isReadOnlyFile(settings_.fileName());
}

} // namespace platform
