#pragma once

#include "wav_writer.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace gssynth {

using RenderFunction = std::function<void(float* left, float* right, int frames)>;

// Renders in real time on a thread of its own, for outputs without a sound device: a WAV
// file, or nothing at all when no device could be started, so that the synthesizer still
// takes every message and keeps its state.
class ClockedOutput {
public:
    // `wav` may be null: the sound is rendered and let go.
    ClockedOutput(RenderFunction render, double sampleRate, std::unique_ptr<WavWriter> wav);
    ~ClockedOutput();
    ClockedOutput(const ClockedOutput&) = delete;
    ClockedOutput& operator=(const ClockedOutput&) = delete;

private:
    void run();

    RenderFunction render_;
    double sampleRate_;
    std::unique_ptr<WavWriter> wav_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace gssynth
