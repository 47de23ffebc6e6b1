#pragma once

#include "platform/core/settingsbackend.h"

#include <QMap>
#include <vector>

namespace testsupport {

// Settings held in memory. Can be told to refuse writes from the Nth on (counting from 1 over the
// life of the object) and to fail flush(), to check how the caller handles a store that breaks.
class MemorySettingsBackend : public platform::SettingsBackend {
public:
    struct Write {
        QString section;
        QString entry;
        QString value;
        bool operator==(const Write&) const = default;
    };

    bool sectionExists(const QString& section) const override;
    std::optional<QString> readText(const QString& section, const QString& entry) const override;
    void writeText(const QString& section, const QString& entry, const QString& value) override;
    void flush() override;

    // Seeds a value without counting it as a write.
    void set(const QString& section, const QString& entry, const QString& value);
    void remove(const QString& section, const QString& entry);
    std::optional<QString> value(const QString& section, const QString& entry) const {
        return readText(section, entry);
    }
    QStringList entries(const QString& section) const { return sections_.value(section).keys(); }

    // Write number `n` (1-based) and every later one throw SettingsWriteError; 0 turns it off.
    void failWritesFrom(int n) { failFrom_ = n; }
    void setFlushFails(bool fails) { flushFails_ = fails; }

    // Successful writes, in order.
    const std::vector<Write>& writes() const { return writes_; }
    // Every writeText call, failed ones included.
    int writeAttempts() const { return attempts_; }
    int flushes() const { return flushes_; }

private:
    QMap<QString, QMap<QString, QString>> sections_;
    std::vector<Write> writes_;
    int attempts_ = 0;
    int failFrom_ = 0;
    bool flushFails_ = false;
    int flushes_ = 0;
};

} // namespace testsupport
