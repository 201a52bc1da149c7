#pragma once

namespace gssynth {

// Keeps the sum of 16 Parts at full level from clipping: below the threshold the sound
// passes untouched; a peak above it turns both channels down at once, and the gain comes
// back slowly.
class OutputLimiter {
public:
    explicit OutputLimiter(double sampleRate);
    void process(float* left, float* right, int frames);

private:
    float gain_ = 1.0f;
    float recovery_; // per frame, towards 1
};

} // namespace gssynth
