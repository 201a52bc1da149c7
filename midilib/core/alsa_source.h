// The ALSA sequencer's ports, through RtMidi, named as the system names them.
#pragma once

#include "core/ports.h"

namespace midilib {

class AlsaSource : public PortSource {
public:
    std::vector<std::string> outputNames() override;
    std::vector<std::string> inputNames() override;
    std::unique_ptr<OutputPort> openOutput(const std::string& name) override;
    std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler) override;
};

} // namespace midilib
