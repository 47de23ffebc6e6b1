#include "spell/engine/mapguard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#ifdef Q_OS_UNIX
#include <csignal>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace spell {

namespace {

// One dictionary is open at a time; a few slots leave room for a test's extra sources.
constexpr int Slots = 8;

// begin is 0 for a free slot, all ones while a guard is filling it, and otherwise the start of the
// map.
struct Slot {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::size_t> length{0};
    std::atomic<bool> lost{false};
};

std::array<Slot, Slots>& slots() {
    static std::array<Slot, Slots> instance;
    return instance;
}

#ifdef Q_OS_UNIX

struct sigaction previousAction;

// A signal sent by a process (kill -BUS), not raised by a fault: it carries no address.
bool wasSent(const siginfo_t* info) {
    return info->si_code <= 0;
}

void handOn(int signal, siginfo_t* info, void* context) {
    if (previousAction.sa_flags & SA_SIGINFO) {
        previousAction.sa_sigaction(signal, info, context);
    } else if (previousAction.sa_handler == SIG_IGN && wasSent(info)) {
        return;
    } else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
    } else {
        // The default action: a fault happens again on return, a sent signal is sent again, and
        // either ends the process as it would have.
        std::signal(SIGBUS, SIG_DFL);
        if (wasSent(info))
            ::raise(signal);
    }
}

void onBusError(int signal, siginfo_t* info, void* context) {
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot& slot : wasSent(info) ? std::span<Slot>() : std::span<Slot>(slots())) {
        const std::uintptr_t begin = slot.begin.load();
        const std::size_t length = slot.length.load();
        if (begin == 0 || at < begin || at - begin >= length)
            continue;
        // Zero pages in place of the file's, so the faulting read goes on and later ones too.
        if (mmap(reinterpret_cast<void*>(begin), length, PROT_READ,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            break;
        slot.lost.store(true);
        return;
    }
    handOn(signal, info, context);
}

bool installHandler() {
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        installed = sigaction(SIGBUS, &action, &previousAction) == 0;
    });
    return installed;
}

// Rounds up to whole pages, so the tail of the last page is guarded too: with 4096-byte pages,
// 5000 bytes give 8192.
std::size_t mappedLength(qint64 size) {
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return (std::size_t(size) + page - 1) / page * page;
}

#else

bool installHandler() {
    return true;
}

std::size_t mappedLength(qint64 size) {
    return std::size_t(size);
}

#endif

} // namespace

MapGuard::MapGuard(const void* bytes, qint64 size) {
    if (bytes == nullptr || size <= 0 || !installHandler())
        return;
    for (int i = 0; i < Slots; ++i) {
        Slot& slot = slots()[size_t(i)];
        std::uintptr_t free = 0;
        // The exchange lets just one of several threads win a free slot. If none is free, slot_
        // stays -1 and lost_ null, so the guard is inactive.
        if (!slot.begin.compare_exchange_strong(free, ~std::uintptr_t(0)))
            continue;
        // begin goes last: a handler that sees the real address then also sees its length and a
        // cleared flag.
        slot.lost.store(false);
        slot.length.store(mappedLength(size));
        slot.begin.store(reinterpret_cast<std::uintptr_t>(bytes));
        slot_ = i;
        lost_ = &slot.lost;
        return;
    }
}

MapGuard::~MapGuard() {
    if (slot_ < 0)
        return;
    Slot& slot = slots()[size_t(slot_)];
    // Empties the range first, since storing 0 in begin frees the slot for another guard.
    slot.length.store(0);
    slot.begin.store(0);
}

} // namespace spell
