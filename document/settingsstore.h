#pragma once

#include "platform/core/settingsbackend.h"

#include <QString>
#include <optional>

namespace document {

// The settings store over the raw backend: typed, tolerant reading and text encoding of every
// value. Reading never fails; a write that cannot be stored throws platform::SettingsWriteError.
class SettingsStore {
public:
    explicit SettingsStore(platform::SettingsBackend& backend) : backend_(backend) {}

    bool sectionExists(const QString& section) const;

    // Decimal, or hexadecimal after "0x"/"0X"; anything else, or a missing entry, gives `def`.
    int readInteger(const QString& section, const QString& entry, int def) const;
    // An integer with default 1 or 0; any non-zero number is true.
    bool readBoolean(const QString& section, const QString& entry, bool def) const;
    QString readText(const QString& section, const QString& entry, const QString& def) const;

    void writeInteger(const QString& section, const QString& entry, int value);
    void writeBoolean(const QString& section, const QString& entry, bool value);
    void writeText(const QString& section, const QString& entry, const QString& value);

    // Makes the writes durable (closing the store).
    void close();

private:
    platform::SettingsBackend& backend_;
};

// The whole number `text` stands for, as readInteger() takes it; nothing when it is none.
std::optional<int> parseSettingInteger(const QString& text);

} // namespace document
