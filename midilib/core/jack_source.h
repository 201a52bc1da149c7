// The MIDI ports of the JACK server, reached through JACK ports of the library's own.
#pragma once

#include "core/ports.h"

namespace midilib {

class JackSource : public PortSource {
public:
    std::vector<std::string> outputNames() override;
    std::vector<std::string> inputNames() override;
    std::unique_ptr<OutputPort> openOutput(const std::string& name) override;
    std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler) override;
};

} // namespace midilib
