/*
 * Measures the process's own memory: heap bytes from glibc's mallinfo2, and file mappings from the
 * text of /proc/self/smaps. One parser walks that text and hands its findings to a visitor;
 * fileMappings collects start addresses, and residentInNewFileMappings sums what lies at addresses
 * outside such a set. The set must therefore be taken before the open that is being measured.
 */
#include "measure.h"

#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

namespace {

// Calls visit(start, resident bytes) for every file mapping in /proc/self/smaps.
template <typename Visit> void eachFileMapping(Visit visit) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::uintptr_t start = 0;
    bool isFile = false;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        // Attribute lines begin with a name and a colon, a mapping's header with its address
        // range; start and isFile then hold for the Rss line below that header.
        if (first.back() != ':') {
            // start-end perms offset device inode [path]; inode 0 is anonymous memory.
            std::string perms, offset, device;
            unsigned long inode = 0;
            fields >> perms >> offset >> device >> inode;
            start = std::uintptr_t(std::stoull(first.substr(0, first.find('-')), nullptr, 16));
            isFile = inode != 0;
        } else if (first == "Rss:" && isFile) {
            std::size_t kib = 0;
            fields >> kib;
            visit(start, kib * 1024);
        }
    }
}

} // namespace

std::set<std::uintptr_t> fileMappings() {
    std::set<std::uintptr_t> starts;
    eachFileMapping([&](std::uintptr_t start, std::size_t) { starts.insert(start); });
    return starts;
}

std::size_t residentInNewFileMappings(const std::set<std::uintptr_t>& before) {
    std::size_t bytes = 0;
    eachFileMapping([&](std::uintptr_t start, std::size_t resident) {
        if (!before.contains(start))
            bytes += resident;
    });
    return bytes;
}
