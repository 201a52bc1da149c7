#include "gssynth/gs_synth.h"

#include "audio_output.h"
#include "channel_messages.h"
#include "gs_address_map.h"
#include "sound_font_path.h"
#include "synth_state.h"
#include "system_exclusive.h"

#include <algorithm>

namespace gssynth {
namespace {

// FluidSynth's default modulators for the modulation wheel and channel pressure would add
// vibrato on top of the controller matrix, which already decides what they do.
void leaveVibratoToTheMatrix(fluid_synth_t* synth) {
    fluid_mod_t* mod = new_fluid_mod();
    fluid_mod_set_source2(mod, FLUID_MOD_NONE, 0);
    fluid_mod_set_dest(mod, GEN_VIBLFOTOPITCH);
    fluid_mod_set_source1(
        mod, 1, FLUID_MOD_CC | FLUID_MOD_LINEAR | FLUID_MOD_UNIPOLAR | FLUID_MOD_POSITIVE);
    fluid_synth_remove_default_mod(synth, mod);
    fluid_mod_set_source1(mod, FLUID_MOD_CHANNELPRESSURE,
                          FLUID_MOD_GC | FLUID_MOD_LINEAR | FLUID_MOD_UNIPOLAR |
                              FLUID_MOD_POSITIVE);
    fluid_synth_remove_default_mod(synth, mod);

    delete_fluid_mod(mod);
}

// Bytes of a channel message with this status, or 0 for anything else.
std::size_t channelMessageSize(std::uint8_t status) {
    if (status < 0x80 || status >= 0xF0) {
        return 0;
    }
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
}

} // namespace

void GsSynth::FluidDeleter::operator()(fluid_settings_t* settings) const {
    delete_fluid_settings(settings);
}
void GsSynth::FluidDeleter::operator()(fluid_synth_t* synth) const {
    delete_fluid_synth(synth);
}
void GsSynth::FluidDeleter::operator()(fluid_audio_driver_t* driver) const {
    delete_fluid_audio_driver(driver);
}

GsSynth::GsSynth(const GsSynthConfig& config) : sampleRate_(config.sampleRate) {
    settings_.reset(new_fluid_settings());
    if (!settings_) {
        throw GsSynthError("The synthesizer could not be set up.");
    }
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", config.sampleRate);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", kBlockCount);
    fluid_settings_setint(settings_.get(), "synth.polyphony", config.polyphony);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_) {
        throw GsSynthError("The synthesizer could not be set up.");
    }
    leaveVibratoToTheMatrix(synth_.get());

    soundFontPath_ = chooseSoundFont(config.soundFont);
    if (soundFontPath_.empty()) {
        throw GsSynthError("No General MIDI SoundFont is installed (package timgm6mb-soundfont).");
    }
    const int soundFontId = fluid_synth_sfload(synth_.get(), soundFontPath_.c_str(), 1);
    if (soundFontId == FLUID_FAILED) {
        throw GsSynthError("The SoundFont \"" + soundFontPath_ + "\" could not be loaded.");
    }

    state_ = std::make_unique<SynthState>();
    state_->synth = synth_.get();
    state_->soundFontId = soundFontId;
    state_->gain = config.gain;
    state_->deviceId = config.deviceId;
    resetModule(*state_);

    const AudioOutputChoice choice = chooseAudioOutput(config.audioOutput, config.wavFile);
    driver_.reset(startAudioOutput(choice, settings_.get(), synth_.get(), audioOutput_));
    if (choice.output != "none" && !driver_) {
        throw GsSynthError("The audio output \"" + choice.output + "\" could not be started.");
    }
    fluid_settings_getnum(settings_.get(), "synth.sample-rate", &sampleRate_);
}

GsSynth::~GsSynth() = default;

void GsSynth::send(std::span<const std::uint8_t> message) {
    if (message.empty()) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (message.front() == 0xF0) {
        playSystemExclusive(*state_, message);
        return;
    }
    const std::size_t size = channelMessageSize(message.front());
    if (size == 0 || message.size() < size ||
        std::any_of(message.begin() + 1, message.begin() + size,
                    [](std::uint8_t byte) { return byte > 0x7F; })) {
        return;
    }
    const int channel = message.front() & 0x0F;
    const std::uint8_t data2 = size == 3 ? message[2] : 0;
    for (int block = 0; block < kBlockCount; ++block) {
        if (state_->part(block, part_at::kReceiveChannel) == channel) {
            playChannelMessage(*state_, block, message.front(), message[1], data2);
        }
    }
}

void GsSynth::render(float* left, float* right, int frames) {
    fluid_synth_write_float(synth_.get(), frames, left, 0, 1, right, 0, 1);
}

int GsSynth::fluidChannelOfBlock(int block) {
    return fluidChannel(block);
}

fluid_synth_t* GsSynth::fluidSynth() const {
    return synth_.get();
}

} // namespace gssynth
