/*
 * Lists the JACK server's MIDI ports, without those whose names begin with the library's client
 * name, and opens them by full name.
 */
#include "core/jack_source.h"

#include "core/jack_input_port.h"
#include "core/jack_output_port.h"
#include "core/jack_server.h"

#include <jack/jack.h>

namespace midilib {

namespace {

std::vector<std::string> othersPorts(unsigned long direction) {
    std::vector<std::string> names = jackMidiPorts(direction);
    // A prefix is compared because JACK may lengthen a client name already in use, as from "X" to
    // "X-01".
    std::erase_if(names, [](const std::string& name) { return name.rfind(kClientName, 0) == 0; });
    return names;
}

} // namespace

std::vector<std::string> JackSource::outputNames() {
    // JACK names the direction from the port's side: what the library sends goes into another
    // client's input.
    return othersPorts(JackPortIsInput);
}

std::vector<std::string> JackSource::inputNames() {
    return othersPorts(JackPortIsOutput);
}

std::unique_ptr<OutputPort> JackSource::openOutput(const std::string& name) {
    return std::make_unique<JackOutputPort>(kClientName, name);
}

std::unique_ptr<InputPort> JackSource::openInput(const std::string& name, InputHandler handler) {
    return std::make_unique<JackInputPort>(kClientName, name, std::move(handler));
}

} // namespace midilib
