#pragma once

#include "synth_state.h"

#include <array>
#include <cstdint>
#include <fluidsynth.h>
#include <mutex>
#include <span>

namespace gssynth {

// Samples are read from the SoundFont when a channel first selects a preset that uses them,
// under FluidSynth's lock. The renderer must not wait for that, so every message is looked
// at in the sender's thread before the renderer gets it: the tone it may give a Part is
// selected first on a channel of the Part's own that plays nothing, and when the renderer
// selects it the samples are in memory. Each of those channels holds the tone its Part
// last chose, so the tones no Part uses go from memory. A wrong guess costs a load in the
// renderer, never a note.
class TonePreloader {
public:
    // `fluidApi` is held while a tone loads; the renderer leaves FluidSynth's calls for
    // later when it cannot take it.
    TonePreloader(fluid_synth_t* synth, int soundFontId, std::uint8_t deviceId,
                  std::mutex& fluidApi);

    void notice(std::span<const std::uint8_t> message);

    // The FluidSynth channel that holds a Part's tone.
    static int holdingChannel(int block) { return kBlockCount + block; }
    static constexpr int kChannelsNeeded = 2 * kBlockCount;

private:
    struct PartTone {
        int bank = 0;
        int program = 0;
        bool rhythm = false;
        int channel = 0;
    };

    void reset();
    void noticeDataSet(std::span<const std::uint8_t> message);
    void noticeChannelMessage(std::span<const std::uint8_t> message);
    void holdChangedTones();

    fluid_synth_t* synth_;
    const int soundFontId_;
    const std::uint8_t deviceId_;
    std::mutex& fluidApi_;
    std::mutex mutex_; // several threads send
    std::array<PartTone, kBlockCount> parts_{};
    std::array<PartTone, kBlockCount> held_{};
    std::array<bool, kBlockCount> holding_{};
    std::array<int, 16> bankSelect_{};
};

} // namespace gssynth
