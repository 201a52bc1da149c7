#pragma once

#include "inbox.h"
#include "output_limiter.h"
#include "synth_state.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace gssynth {

// FluidSynth sizes the queue of events between its callers and its renderer at creation,
// 64 events for each voice of the polyphony setting, and drops what does not fit. The
// synthesizer is created with this many voices for the queue's sake, then limited to the
// polyphony it plays with.
inline constexpr int kEventQueueVoices = 1024;
inline constexpr int kEventsPerQueueVoice = 64;

struct RenderCounters {
    std::uint64_t renderedFrames = 0;
    std::uint64_t idleFrames = 0; // given as silence without rendering
    int peakVoices = 0;
};

// The one place that calls FluidSynth once the synthesizer runs: before each of
// FluidSynth's blocks it applies the waiting messages, no more than the queue takes before
// that block empties it; the rest wait for the next block, in order. When nothing has
// sounded for a while it stops rendering until the next message. While a tone loads
// elsewhere (`fluidApi` held) it only renders: FluidSynth's other calls would wait for the
// load.
class BlockRenderer {
public:
    BlockRenderer(SynthState& state, Inbox& inbox, std::mutex& fluidApi, double sampleRate,
                  int eventQueueSize);

    // Applies the waiting messages the queue takes now, without rendering.
    void applyWaiting();
    void render(float* left, float* right, int frames);
    RenderCounters counters() const;

private:
    void applyWithinBudget();
    void renderBlocks(float* left, float* right, int frames, bool mayCallFluid);
    void noteLevel(const float* left, const float* right, int frames);
    void noteVoices();

    SynthState& state_;
    Inbox& inbox_;
    std::mutex& fluidApi_;
    std::deque<Message> pending_;
    const int budget_;
    const std::uint64_t quietFramesBeforeIdle_;
    int spent_ = 0;
    int offset_ = 0; // into FluidSynth's current block
    bool idle_ = false;
    std::uint64_t quietFrames_ = 0;
    std::vector<fluid_voice_t*> voiceList_;
    OutputLimiter limiter_;
    std::atomic<std::uint64_t> renderedFrames_{0};
    std::atomic<std::uint64_t> idleFrames_{0};
    std::atomic<int> peakVoices_{0};
};

} // namespace gssynth
