#include "core/jack_server.h"

#include <jack/jack.h>
#include <mutex>

namespace midilib {

namespace {

void quiet(const char*) {}

} // namespace

void silenceJackMessages() {
    static std::once_flag silenced;
    std::call_once(silenced, [] {
        jack_set_error_function(quiet);
        jack_set_info_function(quiet);
    });
}

std::vector<std::string> jackMidiPorts(unsigned long flags) {
    silenceJackMessages();
    // Never activated, so the server's graph does not change for a look at its ports.
    jack_client_t* client = jack_client_open("MIDILib port list", JackNoStartServer, nullptr);
    if (client == nullptr) {
        return {};
    }
    // All names from one call: a list read name by name, by index, skips a port that
    // stays when a port before it goes away in between.
    std::vector<std::string> names;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags)) {
        for (const char** port = ports; *port != nullptr; ++port) {
            names.emplace_back(*port);
        }
        jack_free(ports);
    }
    jack_client_close(client);
    return names;
}

} // namespace midilib
