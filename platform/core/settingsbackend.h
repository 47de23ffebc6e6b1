#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace platform {

class SettingsWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The raw store under one key path (the registry's Software\Orvane, or Orvane.ini): sections
// holding entries, every value text. Interpreting values is the settings store's job.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual bool sectionExists(const QString& section) const = 0;
    virtual std::optional<QString> readText(const QString& section, const QString& entry) const = 0;
    // Throws SettingsWriteError when the value cannot be stored.
    virtual void writeText(const QString& section, const QString& entry, const QString& value) = 0;
    // Makes the written values durable; throws SettingsWriteError when that fails.
    virtual void flush() = 0;
    // Why the stored settings were not read and will not be written (the store is not a regular
    // file); empty when they were.
    virtual QString notice() const { return {}; }
};

} // namespace platform
