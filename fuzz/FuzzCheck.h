#pragma once
// A property that failed ends the run like a memory error does, so libFuzzer keeps the
// input that shows it.
#include <cstdio>
#include <cstdlib>

#define ZEV_FUZZ_CHECK(condition, what)                          \
    do {                                                         \
        if (!(condition)) {                                      \
            std::fprintf(stderr, "property failed: %s\n", what); \
            std::abort();                                        \
        }                                                        \
    } while (0)
