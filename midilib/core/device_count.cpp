/*
 * Adds up the ALSA and JACK ports in each direction, with one more output for the synthesizer. An
 * ALSA sequencer that is absent or refuses a client counts as zero.
 */
#include "core/device_count.h"

#include "core/jack_server.h"

#include <RtMidi.h>
#include <jack/jack.h>
#include <string>
#include <unistd.h>

namespace midilib {
namespace {

// Without the sequencer device alsa-lib would print its failure on every count.
bool alsaPresent() {
    return ::access("/dev/snd/seq", R_OK | W_OK) == 0;
}

void ignoreError(RtMidiError::Type, const std::string&, void*) {}

template <typename Endpoint> unsigned alsaPorts() {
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

unsigned jackPorts(unsigned long direction) {
    return static_cast<unsigned>(jackMidiPorts(direction).size());
}

} // namespace

unsigned outputDeviceCount() {
    // What the program sends goes into another's input port, hence the reversed JACK flag. Two
    // ALSA ports and one JACK port give 1 + 2 + 1 = 4.
    return 1 + alsaPorts<RtMidiOut>() + jackPorts(JackPortIsInput);
}

unsigned inputDeviceCount() {
    return alsaPorts<RtMidiIn>() + jackPorts(JackPortIsOutput);
}

} // namespace midilib
