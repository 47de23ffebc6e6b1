/*
 * Keeps settings in a map of sections, each a map of entries. Writes through writeText() are
 * counted, may be made to fail and are logged, while set() and remove() change the map directly.
 */
#include "support/core/memorysettingsbackend.h"

namespace testsupport {

bool MemorySettingsBackend::sectionExists(const QString& section) const {
    return sections_.contains(section);
}

// A missing section or entry gives nullopt, which differs from an entry that holds an empty
// string.
std::optional<QString> MemorySettingsBackend::readText(const QString& section,
                                                       const QString& entry) const {
    const auto s = sections_.constFind(section);
    if (s == sections_.constEnd())
        return std::nullopt;
    const auto e = s->constFind(entry);
    if (e == s->constEnd())
        return std::nullopt;
    return *e;
}

void MemorySettingsBackend::writeText(const QString& section, const QString& entry,
                                      const QString& value) {
    // Counted before the test, so failed calls use up numbers too. With failWritesFrom(3), two
    // writes are stored and the third throws, leaving map and log unchanged.
    ++attempts_;
    if (failFrom_ > 0 && attempts_ >= failFrom_)
        throw platform::SettingsWriteError(
            QString("Cannot write %1\\%2").arg(section, entry).toStdString());
    sections_[section][entry] = value;
    writes_.push_back({section, entry, value});
}

void MemorySettingsBackend::flush() {
    ++flushes_;
    if (flushFails_)
        throw platform::SettingsWriteError("Cannot save the settings");
}

void MemorySettingsBackend::set(const QString& section, const QString& entry,
                                const QString& value) {
    sections_[section][entry] = value;
}

void MemorySettingsBackend::remove(const QString& section, const QString& entry) {
    auto s = sections_.find(section);
    if (s == sections_.end())
        return;
    // The section itself stays, even with no entries left, so sectionExists() remains true.
    s->remove(entry);
}

} // namespace testsupport
