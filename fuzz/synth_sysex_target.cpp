// libFuzzer target: the built-in synthesizer's System Exclusive handling on any bytes. The
// input is cut after each F7 into messages that each get an F0 in front, as a port would
// hand them over, whole or cut short. Then every channel plays a note: whatever the
// messages set, the sound stays finite and within range.
#include "fuzz_check.h"

#include <array>
#include <cmath>
#include <gssynth/gs_synth.h>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr int kFrames = 256;

gssynth::GsSynth& synth() {
    static const std::unique_ptr<gssynth::GsSynth> instance = [] {
        gssynth::GsSynthConfig config;
        config.audioOutput = "none";
        return std::make_unique<gssynth::GsSynth>(config);
    }();
    return *instance;
}

void send(std::vector<std::uint8_t> message) {
    synth().send(message);
}

void resetModule() {
    send({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        send({static_cast<std::uint8_t>(0xB0 | channel), 120, 0});
        send({static_cast<std::uint8_t>(0xB0 | channel), 121, 0});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetModule();
    std::span<const std::uint8_t> rest(data, size);
    while (!rest.empty()) {
        std::size_t length = 0;
        while (length < rest.size() && rest[length++] != 0xF7) {
        }
        std::vector<std::uint8_t> message{0xF0};
        message.insert(message.end(), rest.begin(), rest.begin() + length);
        send(std::move(message));
        rest = rest.subspan(length);
    }
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        send({static_cast<std::uint8_t>(0x90 | channel), 60, 100});
    }
    std::array<float, kFrames> left{};
    std::array<float, kFrames> right{};
    synth().render(left.data(), right.data(), kFrames);
    for (int i = 0; i < kFrames; ++i) {
        FUZZ_CHECK(std::isfinite(left[i]) && std::isfinite(right[i]));
        FUZZ_CHECK(std::fabs(left[i]) < 16.0f && std::fabs(right[i]) < 16.0f);
    }
    return 0;
}
