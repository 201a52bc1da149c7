#include "block_renderer.h"

#include "play_message.h"

#include <algorithm>
#include <cmath>

namespace gssynth {
namespace {

constexpr int kFluidBlock = 64; // FluidSynth renders and empties its queue in these steps
// Below half the smallest step of a 16-bit sample.
constexpr float kQuietPeak = 1.0f / 65536;
constexpr double kQuietSecondsBeforeIdle = 0.25;

// Upper bounds of the events one message puts into FluidSynth's queue. A new voice takes
// about 50; a controller or a data set touches each sounding voice once per generator it
// changes, and a data set can change every Part.
constexpr int kEventsPerNoteOn = 1024; // several Parts on one channel, layered presets
constexpr int kEventsPerNoteOff = 16;
constexpr int kEventsPerVoiceForControl = 64;
constexpr int kEventsPerVoiceForDataSet = 256;

int eventCost(const Message& message, int voices) {
    const std::uint8_t kind = message.front() & 0xF0;
    if (message.front() == 0xF0) {
        return (voices + 1) * kEventsPerVoiceForDataSet;
    }
    if (kind == 0x90) {
        return kEventsPerNoteOn;
    }
    if (kind == 0x80) {
        return kEventsPerNoteOff;
    }
    return (voices + 1) * kEventsPerVoiceForControl;
}

} // namespace

BlockRenderer::BlockRenderer(SynthState& state, Inbox& inbox, std::mutex& fluidApi,
                             double sampleRate, int eventQueueSize)
    : state_(state), inbox_(inbox), fluidApi_(fluidApi), budget_(eventQueueSize / 2),
      quietFramesBeforeIdle_(static_cast<std::uint64_t>(kQuietSecondsBeforeIdle * sampleRate)),
      voiceList_(static_cast<std::size_t>(fluid_synth_get_polyphony(state.synth)) + 1, nullptr),
      limiter_(sampleRate) {}

void BlockRenderer::applyWaiting() {
    inbox_.takeInto(pending_);
    applyWithinBudget();
}

void BlockRenderer::applyWithinBudget() {
    bool applied = false;
    while (!pending_.empty()) {
        const Message& message = pending_.front();
        if (!message.empty()) {
            const int cost = eventCost(message, fluid_synth_get_active_voice_count(state_.synth));
            if (spent_ > 0 && spent_ + cost > budget_) {
                break;
            }
            playMessage(state_, message);
            spent_ += cost;
            applied = true;
        }
        pending_.pop_front();
    }
    if (applied) {
        idle_ = false;
        quietFrames_ = 0;
        noteVoices();
    }
}

void BlockRenderer::render(float* left, float* right, int frames) {
    const std::unique_lock fluidApi(fluidApi_, std::try_to_lock);
    renderBlocks(left, right, frames, fluidApi.owns_lock());
}

void BlockRenderer::renderBlocks(float* left, float* right, int frames, bool mayCallFluid) {
    while (frames > 0) {
        if (offset_ == 0 && mayCallFluid) {
            applyWaiting();
        }
        const int count = std::min(frames, kFluidBlock - offset_);
        if (idle_) {
            std::fill_n(left, count, 0.0f);
            std::fill_n(right, count, 0.0f);
            idleFrames_.fetch_add(static_cast<std::uint64_t>(count), std::memory_order_relaxed);
        } else {
            fluid_synth_write_float(state_.synth, count, left, 0, 1, right, 0, 1);
            limiter_.process(left, right, count);
            if (offset_ == 0) {
                spent_ = 0; // the block that began has taken every event applied before it
            }
            offset_ = (offset_ + count) % kFluidBlock;
            renderedFrames_.fetch_add(static_cast<std::uint64_t>(count), std::memory_order_relaxed);
            noteLevel(left, right, count);
            if (offset_ == 0 && mayCallFluid) {
                noteVoices();
                idle_ = quietFrames_ >= quietFramesBeforeIdle_ &&
                        fluid_synth_get_active_voice_count(state_.synth) == 0 && pending_.empty();
            }
        }
        left += count;
        right += count;
        frames -= count;
    }
}

void BlockRenderer::noteLevel(const float* left, const float* right, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (std::fabs(left[i]) >= kQuietPeak || std::fabs(right[i]) >= kQuietPeak) {
            quietFrames_ = 0;
            return;
        }
    }
    quietFrames_ += static_cast<std::uint64_t>(frames);
}

// The voices that hold one of the polyphony's places. FluidSynth's own count also takes in
// stolen voices during their few milliseconds of fading out.
void BlockRenderer::noteVoices() {
    std::fill(voiceList_.begin(), voiceList_.end(), nullptr);
    fluid_synth_get_voicelist(state_.synth, voiceList_.data(), static_cast<int>(voiceList_.size()),
                              -1);
    const auto voices = static_cast<int>(std::find(voiceList_.begin(), voiceList_.end(), nullptr) -
                                         voiceList_.begin());
    if (voices > peakVoices_.load(std::memory_order_relaxed)) {
        peakVoices_.store(voices, std::memory_order_relaxed);
    }
}

RenderCounters BlockRenderer::counters() const {
    return {renderedFrames_.load(std::memory_order_relaxed),
            idleFrames_.load(std::memory_order_relaxed),
            peakVoices_.load(std::memory_order_relaxed)};
}

} // namespace gssynth
