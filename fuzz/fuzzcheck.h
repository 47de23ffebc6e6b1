#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property ends the run as a crash would, so that libFuzzer keeps the input.
inline void fuzzCheck(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}
