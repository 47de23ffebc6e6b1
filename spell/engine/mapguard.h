#pragma once

#include <QtGlobal>
#include <atomic>

namespace spell {

// Guards a read-only map of a file against the file being cut short under it (another program
// writing it in place, a cp over it). Touching a page past the file's new end would stop the
// process with SIGBUS; under a guard the fault instead turns the whole map into zero pages and
// sets lost(), and the reader, which must cope with any bytes, reports the file as corrupt.
// Where the system refuses to cut short a mapped file (Windows), a guard only registers.
class MapGuard {
public:
    MapGuard(const void* bytes, qint64 size);
    ~MapGuard();
    MapGuard(const MapGuard&) = delete;
    MapGuard& operator=(const MapGuard&) = delete;

    // False when no guard could be set up; the map must then not be used.
    bool isActive() const { return lost_ != nullptr; }
    // Set, once and for good, by a fault on the map.
    const std::atomic<bool>* lost() const { return lost_; }

private:
    int slot_ = -1;
    const std::atomic<bool>* lost_ = nullptr;
};

} // namespace spell
