#pragma once

#include "platform/core/settingsbackend.h"

#include <QHash>
#include <QSettings>

namespace platform {

// The settings store on QSettings: the registry key HKEY_CURRENT_USER\Software\Orvane on Windows,
// elsewhere the INI file Orvane.ini in the user's configuration folder (XDG_CONFIG_HOME honoured).
// A section is a group. Values go in and come out as text, never as typed variants. Section and
// entry names are matched without regard to case, as the registry does; a write leaves one entry
// in the case it was written.
class IniSettingsBackend : public SettingsBackend {
public:
    // The platform's own store.
    IniSettingsBackend();
    // An INI file at `iniFile`, whatever the platform.
    explicit IniSettingsBackend(const QString& iniFile);

    // Where the INI store lives on platforms without a registry.
    static QString defaultIniPath();

    bool sectionExists(const QString& section) const override;
    std::optional<QString> readText(const QString& section, const QString& entry) const override;
    void writeText(const QString& section, const QString& entry, const QString& value) override;
    void flush() override;
    QString notice() const override { return unusable_; }

private:
    bool writable() const;
    bool writtenValuesAreStored() const;

    // Set when something other than a regular file stands at the path (a FIFO would hold the
    // read forever): then the store starts from nothing and is never written. Before settings_,
    // which is made without that path.
    QString unusable_;
    mutable QSettings settings_;
    // Every value written through this store, by its key.
    QHash<QString, QString> written_;
};

} // namespace platform
