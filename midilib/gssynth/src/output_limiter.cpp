#include "output_limiter.h"

#include <algorithm>
#include <cmath>

namespace gssynth {
namespace {

// A typical full song peaks near half scale, so it never reaches the limiter.
constexpr float kThreshold = 0.9f;
constexpr double kRecoverySeconds = 0.3;

} // namespace

OutputLimiter::OutputLimiter(double sampleRate)
    : recovery_(static_cast<float>(1.0 - std::exp(-1.0 / (kRecoverySeconds * sampleRate)))) {}

void OutputLimiter::process(float* left, float* right, int frames) {
    for (int i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(left[i]), std::fabs(right[i]));
        if (peak * gain_ > kThreshold) {
            gain_ = kThreshold / peak;
        }
        left[i] *= gain_;
        right[i] *= gain_;
        gain_ += (1.0f - gain_) * recovery_;
    }
}

} // namespace gssynth
