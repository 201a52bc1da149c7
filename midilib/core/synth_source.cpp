#include "core/synth_source.h"

#include "core/message_assembler.h"

#include <mutex>

namespace midilib {

namespace {

// No cable: byteTime() stays zero, so System Exclusive is not paced to 31250 baud.
class SynthPort : public OutputPort {
public:
    explicit SynthPort(std::shared_ptr<gssynth::GsSynth> synth) : synth_(std::move(synth)) {}

    // The sequencer hands on a song's bytes as they stand, which may be pieces of a
    // message; the synthesizer takes only whole ones.
    void send(Bytes bytes) override {
        std::lock_guard lock(mutex_);
        assembler_.feed(bytes, [this](Bytes message) { synth_->send(message); });
    }

    bool appliesAtOnce() const override { return true; }

private:
    std::shared_ptr<gssynth::GsSynth> synth_;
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
    return std::make_unique<SynthPort>(synth_);
}

std::unique_ptr<InputPort> SynthSource::openInput(const std::string&, InputHandler) {
    throw PortError("the built-in synthesizer has no input");
}

} // namespace midilib
