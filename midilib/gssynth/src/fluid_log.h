#pragma once

#include <cstdint>

namespace gssynth {

// FluidSynth drops an event when its queue between the callers and the renderer is full,
// and says so only in its log. Installs a log handler, once per process, that counts those
// messages and passes the others on.
void watchFluidLog();
// Events FluidSynth dropped in this process so far; its log does not name the synthesizer.
std::uint64_t queueOverflows();

// While one lives, FluidSynth's messages from this thread are not shown (overflows are
// still counted).
class QuietFluidLog {
public:
    QuietFluidLog();
    ~QuietFluidLog();
    QuietFluidLog(const QuietFluidLog&) = delete;
    QuietFluidLog& operator=(const QuietFluidLog&) = delete;
};

} // namespace gssynth
