/*
 * Stores integers, booleans and strings as text entries of a backend and reads them back. Booleans
 * travel as integers, and integers are read through parseSettingInteger(), so a missing or
 * malformed number ends in the caller's default. No value is cached here: each call goes to the
 * backend.
 */
#include "document/settingsstore.h"

namespace document {

std::optional<int> parseSettingInteger(const QString& text) {
    bool ok = false;
    // A bare "0x" is too short for this branch and fails as a decimal below.
    if (text.size() > 2 &&
        (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
        const QStringView digits = QStringView(text).mid(2);
        // Up to 32 bits, as the registry's DWORD holds them; 0xFFFFFFFF is -1.
        const uint value = digits.toUInt(&ok, 16);
        // A sign is refused whatever toUInt() made of it, so "0x+1F" is no number.
        if (!ok || digits.startsWith('+') || digits.startsWith('-'))
            return std::nullopt;
        return int(value);
    }
    // Decimal text must fit a signed int: "2147483648" is refused, whereas "0x80000000" above
    // gives -2147483648.
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

bool SettingsStore::sectionExists(const QString& section) const {
    return backend_.sectionExists(section);
}

int SettingsStore::readInteger(const QString& section, const QString& entry, int def) const {
    const std::optional<QString> text = backend_.readText(section, entry);
    if (!text)
        return def;
    return parseSettingInteger(*text).value_or(def);
}

bool SettingsStore::readBoolean(const QString& section, const QString& entry, bool def) const {
    // Text such as "true" is no number, so it gives `def`.
    return readInteger(section, entry, def ? 1 : 0) != 0;
}

QString SettingsStore::readText(const QString& section, const QString& entry,
                                const QString& def) const {
    return backend_.readText(section, entry).value_or(def);
}

void SettingsStore::writeInteger(const QString& section, const QString& entry, int value) {
    backend_.writeText(section, entry, QString::number(value));
}

void SettingsStore::writeBoolean(const QString& section, const QString& entry, bool value) {
    backend_.writeText(section, entry, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::writeText(const QString& section, const QString& entry, const QString& value) {
    backend_.writeText(section, entry, value);
}

void SettingsStore::close() {
    backend_.flush();
}

} // namespace document
