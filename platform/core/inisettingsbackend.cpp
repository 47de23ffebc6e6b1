#include "platform/core/inisettingsbackend.h"

#include "platform/core/readonlyfile.h"

#include <QStandardPaths>

namespace platform {

namespace {

#ifdef Q_OS_WIN
const QString nativeStore = QStringLiteral("HKEY_CURRENT_USER\\Software\\Orvane");
#endif

QString key(const QString& section, const QString& entry) {
    return section + '/' + entry;
}

} // namespace

IniSettingsBackend::IniSettingsBackend()
#ifdef Q_OS_WIN
    : settings_(nativeStore, QSettings::NativeFormat){}
#else
    : settings_(defaultIniPath(), QSettings::IniFormat) {
}
#endif

      IniSettingsBackend::IniSettingsBackend(const QString& iniFile)
    : settings_(iniFile, QSettings::IniFormat) {
}

QString IniSettingsBackend::defaultIniPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orvane.ini");
}

bool IniSettingsBackend::sectionExists(const QString& section) const {
    return settings_.childGroups().contains(section);
}

std::optional<QString> IniSettingsBackend::readText(const QString& section,
                                                    const QString& entry) const {
    const QVariant value = settings_.value(key(section, entry));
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
            QStringLiteral("Cannot write to %1").arg(settings_.fileName()).toStdString());
    settings_.setValue(key(section, entry), value);
}

void IniSettingsBackend::flush() {
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw SettingsWriteError(
            QStringLiteral("Cannot save %1").arg(settings_.fileName()).toStdString());
}

bool IniSettingsBackend::writable() const {
    if (!settings_.isWritable())
        return false;
    if (settings_.format() != QSettings::IniFormat)
        return true;
    return !isReadOnlyFile(settings_.fileName());
}

} // namespace platform
