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

bool jackServerRunning() {
    silenceJackMessages();
    jack_client_t* probe = jack_client_open("MIDILib probe", JackNoStartServer, nullptr);
    if (probe == nullptr) {
        return false;
    }
    jack_client_close(probe);
    return true;
}

} // namespace midilib
