/*
 * Adds a settable base to the steady milliseconds since the first reading, in 32-bit arithmetic
 * that wraps.
 */
#include "platform/clock.h"

#include "platform/testing.h"

#include <atomic>
#include <chrono>

namespace {

std::atomic<DWORD> tickBase{0};

DWORD elapsedMilliseconds() {
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

} // namespace

DWORD GetTickCount() {
    return tickBase.load() + elapsedMilliseconds();
}

void SetTickCountForTesting(DWORD now) {
    // With 100 elapsed, now = 5 stores 2^32 - 95, and adding 100 wraps back to 5.
    tickBase.store(now - elapsedMilliseconds());
}
