#include "clocked_output.h"

#include <chrono>
#include <vector>

namespace gssynth {
namespace {

constexpr int kPeriodFrames = 1024;
// Further behind than this (a suspended machine), the clock starts again from now instead
// of rendering the missed time in a burst.
constexpr std::chrono::milliseconds kLongestCatchUp{500};

} // namespace

ClockedOutput::ClockedOutput(RenderFunction render, double sampleRate,
                             std::unique_ptr<WavWriter> wav)
    : render_(std::move(render)), sampleRate_(sampleRate), wav_(std::move(wav)),
      thread_([this] { run(); }) {}

ClockedOutput::~ClockedOutput() {
    stopping_ = true;
    thread_.join();
}

void ClockedOutput::run() {
    using Clock = std::chrono::steady_clock;
    std::vector<float> left(kPeriodFrames);
    std::vector<float> right(kPeriodFrames);
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kPeriodFrames / sampleRate_));
    auto due = Clock::now();
    while (!stopping_) {
        render_(left.data(), right.data(), kPeriodFrames);
        if (wav_) {
            wav_->append(left.data(), right.data(), kPeriodFrames);
        }
        due += period;
        const auto now = Clock::now();
        if (now - due > kLongestCatchUp) {
            due = now;
        }
        std::this_thread::sleep_until(due);
    }
}

} // namespace gssynth
