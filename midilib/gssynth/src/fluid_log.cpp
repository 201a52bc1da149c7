#include "fluid_log.h"

#include <atomic>
#include <cstring>
#include <fluidsynth.h>
#include <mutex>

namespace gssynth {
namespace {

std::atomic<std::uint64_t> overflows{0};
thread_local int quietScopes = 0;

void logMessage(int level, const char* message, void* data) {
    if (message != nullptr && std::strstr(message, "Ringbuffer full") != nullptr) {
        overflows.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    // Warnings and news tell of what a module does as well, such as a note refused at full
    // polyphony.
    if (quietScopes == 0 && (level == FLUID_PANIC || level == FLUID_ERR)) {
        fluid_default_log_function(level, message, data);
    }
}

} // namespace

void watchFluidLog() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO}) {
            fluid_set_log_function(level, logMessage, nullptr);
        }
    });
}

std::uint64_t queueOverflows() {
    return overflows.load(std::memory_order_relaxed);
}

QuietFluidLog::QuietFluidLog() {
    ++quietScopes;
}

QuietFluidLog::~QuietFluidLog() {
    --quietScopes;
}

} // namespace gssynth
