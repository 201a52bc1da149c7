#include "core/synth_source.h"

#include "core/message_assembler.h"

#include <mutex>
#include <utility>

namespace midilib {

namespace {

// No cable: byteTime() stays zero, so System Exclusive is not paced to 31250 baud.
class SynthPort : public OutputPort {
public:
    SynthPort(std::shared_ptr<gssynth::GsSynth> synth, std::string notice)
        : synth_(std::move(synth)), notice_(std::move(notice)) {}

    // The sequencer hands on a song's bytes as they stand, which may be pieces of a
    // message; the synthesizer takes only whole ones.
    void send(Bytes bytes) override {
        std::lock_guard lock(mutex_);
        assembler_.feed(bytes, [this](Bytes message) { synth_->send(message); });
    }

    bool appliesAtOnce() const override { return true; }

    std::string openNotice() override { return std::exchange(notice_, {}); }

private:
    std::shared_ptr<gssynth::GsSynth> synth_;
    std::string notice_;
    std::mutex mutex_;
    MessageAssembler assembler_;
};

// The port's error text is put into a sentence of its own.
std::string withoutFinalStop(std::string text) {
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Names the settings that give it sound, as the user keeps them.
std::string silentSynthNotice(const std::string& problem) {
    return "The built-in synthesizer \"" + std::string(kSynthPortName) +
           "\" plays no sound: " + problem +
           ". It still takes every message. To hear it, set SynthAudio in the [MIDI Lib] "
           "section of MIDILib.INI to an audio driver that works here (pulseaudio, alsa, "
           "jack, sdl2 or oss), or to file to record to the WAV file that SynthWavFile names; "
           "the environment variable ZANDOR_SYNTH_AUDIO does the same for one run.";
}

} // namespace

SynthSource::SynthSource(ConfigReader readConfig) : readConfig_(std::move(readConfig)) {}

std::unique_ptr<OutputPort> SynthSource::openOutput(const std::string& name) {
    if (name != kSynthPortName) {
        throw PortError("the built-in synthesizer has no port " + name);
    }
    if (!synth_) {
        try {
            synth_ = std::make_shared<gssynth::GsSynth>(readConfig_());
        } catch (const gssynth::GsSynthError& e) {
            throw PortError(withoutFinalStop(e.what()));
        }
    }
    // The synthesizer is kept for the whole run, and so is the news that it is silent:
    // told at its first open only.
    std::string notice;
    if (!silenceTold_ && !synth_->audioProblem().empty()) {
        notice = silentSynthNotice(synth_->audioProblem());
        silenceTold_ = true;
    }
    return std::make_unique<SynthPort>(synth_, std::move(notice));
}

std::unique_ptr<InputPort> SynthSource::openInput(const std::string&, InputHandler) {
    throw PortError("the built-in synthesizer has no input");
}

} // namespace midilib
