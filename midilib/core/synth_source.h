// The built-in GS synthesizer as the output port kSynthPortName. It starts at the first
// open, so that a machine without a sound server or SoundFont still lists its ports and
// reports the reason only when the port is used.
#pragma once

#include "core/ports.h"
#include "gssynth/gs_synth.h"

#include <functional>
#include <memory>

namespace midilib {

inline constexpr const char* kSynthPortName = "Built-in GS Synth";

class SynthSource : public PortSource {
public:
    // Called at each open until the synthesizer has started.
    using ConfigReader = std::function<gssynth::GsSynthConfig()>;

    explicit SynthSource(ConfigReader readConfig);
    std::vector<std::string> outputNames() override { return {kSynthPortName}; }
    std::vector<std::string> inputNames() override { return {}; }
    // Throws PortError with the synthesizer's reason when it cannot start.
    std::unique_ptr<OutputPort> openOutput(const std::string& name) override;
    std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler) override;

private:
    ConfigReader readConfig_;
    // Kept while the library runs: like a module, the synthesizer keeps its GS state when
    // the ports are chosen again.
    std::shared_ptr<gssynth::GsSynth> synth_;
    bool silenceTold_ = false;
};

} // namespace midilib
