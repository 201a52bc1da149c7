#include "platform/multimedia.h"
#include "platform/testing.h"

#include <RtMidi.h>
#include <unistd.h>

namespace {

int outputsForTesting = -1;
int inputsForTesting = -1;

// Without the sequencer device alsa-lib would print its failure on every count.
bool alsaPresent() {
    return ::access("/dev/snd/seq", R_OK | W_OK) == 0;
}

void ignoreError(RtMidiError::Type, const std::string&, void*) {}

template <typename Endpoint> UINT countPorts(RtMidi::Api api) {
    try {
        Endpoint endpoint(api, "Zandor device count");
        endpoint.setErrorCallback(ignoreError, nullptr);
        return endpoint.getPortCount();
    } catch (const RtMidiError&) {
        return 0; // no JACK server, or no sequencer
    }
}

template <typename Endpoint> UINT systemPorts() {
    UINT count = countPorts<Endpoint>(RtMidi::UNIX_JACK);
    if (alsaPresent()) {
        count += countPorts<Endpoint>(RtMidi::LINUX_ALSA);
    }
    return count;
}

} // namespace

UINT midiOutGetNumDevs() {
    if (outputsForTesting >= 0) {
        return static_cast<UINT>(outputsForTesting);
    }
    return 1 + systemPorts<RtMidiOut>();
}

UINT midiInGetNumDevs() {
    if (inputsForTesting >= 0) {
        return static_cast<UINT>(inputsForTesting);
    }
    return systemPorts<RtMidiIn>();
}

void SetMidiDeviceCountsForTesting(int outputs, int inputs) {
    outputsForTesting = outputs;
    inputsForTesting = inputs;
}
