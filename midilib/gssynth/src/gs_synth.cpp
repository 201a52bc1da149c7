/*
 * Puts the synthesizer together and passes messages and sound through it. The constructor sets up
 * FluidSynth, loads the SoundFont, resets the GS state and builds the renderer, and only then
 * starts an output that calls back into it. From then on send() queues messages in the inbox, and
 * the renderer applies them as it makes sound. mutex_ lets one thread at a time into the renderer,
 * whether it comes from the output, render() or an offline send().
 */
#include "gssynth/gs_synth.h"

#include "alsa_log.h"
#include "audio_output.h"
#include "block_renderer.h"
#include "fluid_log.h"
#include "gs_address_map.h"
#include "inbox.h"
#include "sound_font_path.h"
#include "synth_state.h"
#include "tone_preloader.h"

#include <algorithm>

namespace gssynth {
namespace {

// FluidSynth's default modulators for the modulation wheel and channel pressure would add
// vibrato on top of the controller matrix, which already decides what they do.
void leaveVibratoToTheMatrix(fluid_synth_t* synth) {
    // FluidSynth finds the default to remove by its sources and destination, not its amount, so no
    // amount is set. One object serves both removals, with just the first source changed in
    // between.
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

} // namespace

void GsSynth::FluidDeleter::operator()(fluid_settings_t* settings) const {
    delete_fluid_settings(settings);
}
void GsSynth::FluidDeleter::operator()(fluid_synth_t* synth) const {
    delete_fluid_synth(synth);
}

GsSynth::GsSynth(const GsSynthConfig& config) : sampleRate_(config.sampleRate) {
    watchFluidLog();
    watchAlsaLog();
    settings_.reset(new_fluid_settings());
    if (!settings_) {
        throw GsSynthError("The synthesizer could not be set up.");
    }
    // A polyphony of 64 still gives 1024 voices and so a queue of 1024 * 64 = 65536 events; one of
    // 2000 raises the queue to 128000.
    const int queueVoices = std::max(kEventQueueVoices, config.polyphony);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", config.sampleRate);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", TonePreloader::kChannelsNeeded);
    // A SoundFont's samples are read as the Parts' tones need them, not all at start.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.polyphony", queueVoices);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (!synth_) {
        // A throw in the constructor skips the destructor; the smart pointers free what was built
        // so far, the synth before its settings.
        throw GsSynthError("The synthesizer could not be set up.");
    }
    fluid_synth_set_polyphony(synth_.get(), config.polyphony);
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
    // The fields above come first, since the reset applies the defaults as well as storing them.
    resetModule(*state_);
    preloader_ =
        std::make_unique<TonePreloader>(synth_.get(), soundFontId, config.deviceId, fluidApi_);

    inbox_ = std::make_unique<Inbox>();
    renderer_ = std::make_unique<BlockRenderer>(*state_, *inbox_, fluidApi_, config.sampleRate,
                                                queueVoices * kEventsPerQueueVoice);
    const AudioOutputChoice choice = chooseAudioOutput(config.audioOutput, config.wavFile);
    // Taken from the choice and not from the started name, which is also "none" when a silent
    // clock stands in. That clock renders, and so applies the messages itself.
    offline_ = choice.output == "none";
    // The output's thread may call this function before startAudioOutput returns, so the state,
    // inbox and renderer must be complete by now.
    StartedOutput started = startAudioOutput(
        choice, settings_.get(),
        [this](float* left, float* right, int frames) { renderLocked(left, right, frames); },
        config.sampleRate);
    output_ = std::move(started.output);
    audioOutput_ = started.name;
    audioProblem_ = started.problem;
}

GsSynth::~GsSynth() {
    // Ends the output's callbacks while the renderer and the mutex they use still exist.
    output_.reset();
}

void GsSynth::send(std::span<const std::uint8_t> message) {
    if (message.empty()) {
        return;
    }
    // The preloader is shown the message before the renderer can take it from the inbox.
    preloader_->notice(message);
    inbox_->push(message);
    // No output thread runs here, so without this the message would wait for the next render().
    // The lock keeps a render() on another thread out of the renderer.
    if (offline_) {
        std::lock_guard lock(mutex_);
        renderer_->applyWaiting();
    }
}

void GsSynth::render(float* left, float* right, int frames) {
    renderLocked(left, right, frames);
}

void GsSynth::renderLocked(float* left, float* right, int frames) {
    std::lock_guard lock(mutex_);
    renderer_->render(left, right, frames);
}

// Takes no lock, as the counts are atomic; while sound is being rendered they may stem from
// slightly different moments.
SynthCounters GsSynth::counters() const {
    const RenderCounters rendered = renderer_->counters();
    return {queueOverflows(), rendered.peakVoices, rendered.renderedFrames, rendered.idleFrames};
}

int GsSynth::fluidChannelOfBlock(int block) {
    return fluidChannel(block);
}

// Still owned by this object, so the pointer must not be deleted or kept beyond its life.
fluid_synth_t* GsSynth::fluidSynth() const {
    return synth_.get();
}

} // namespace gssynth
