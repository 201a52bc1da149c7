// The ALSA sequencer and JACK ports, through RtMidi, named as the system names them.
#pragma once

#include "core/ports.h"

#include <RtMidi.h>

namespace midilib {

class RtMidiSource : public PortSource {
public:
    explicit RtMidiSource(RtMidi::Api api);
    std::vector<std::string> outputNames() override;
    std::vector<std::string> inputNames() override;
    std::unique_ptr<OutputPort> openOutput(const std::string& name) override;
    std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler) override;

private:
    RtMidi::Api api_;
};

// The client name under which the library's own ports appear to the system.
inline constexpr const char* kClientName = "MIDILib";

} // namespace midilib
