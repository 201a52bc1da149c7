#include "platform/multimedia.h"
#include "platform/testing.h"

#include <RtMidi.h>
#include <jack/jack.h>
#include <unistd.h>

namespace {

int outputsForTesting = -1;
int inputsForTesting = -1;

// Without the sequencer device alsa-lib would print its failure on every count.
bool alsaPresent() {
    return ::access("/dev/snd/seq", R_OK | W_OK) == 0;
}

void ignoreError(RtMidiError::Type, const std::string&, void*) {}

template <typename Endpoint> UINT alsaPorts() {
    if (!alsaPresent()) {
        return 0;
    }
    try {
        Endpoint endpoint(RtMidi::LINUX_ALSA, "Zandor device count");
        endpoint.setErrorCallback(ignoreError, nullptr);
        return endpoint.getPortCount();
    } catch (const RtMidiError&) {
        return 0;
    }
}

void quiet(const char*) {}

// A machine without a JACK server is normal: libjack is kept from saying so.
UINT jackPorts(unsigned long direction) {
    jack_set_error_function(quiet);
    jack_set_info_function(quiet);
    jack_client_t* client = jack_client_open("Zandor device count", JackNoStartServer, nullptr);
    if (client == nullptr) {
        return 0;
    }
    UINT count = 0;
    if (const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, direction)) {
        while (ports[count] != nullptr) {
            ++count;
        }
        jack_free(ports);
    }
    jack_client_close(client);
    return count;
}

} // namespace

UINT midiOutGetNumDevs() {
    if (outputsForTesting >= 0) {
        return static_cast<UINT>(outputsForTesting);
    }
    return 1 + alsaPorts<RtMidiOut>() + jackPorts(JackPortIsInput);
}

UINT midiInGetNumDevs() {
    if (inputsForTesting >= 0) {
        return static_cast<UINT>(inputsForTesting);
    }
    return alsaPorts<RtMidiIn>() + jackPorts(JackPortIsOutput);
}

void SetMidiDeviceCountsForTesting(int outputs, int inputs) {
    outputsForTesting = outputs;
    inputsForTesting = inputs;
}
