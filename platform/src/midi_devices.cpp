/*
 * Answers how many MIDI outputs and inputs there are from counter functions that the program
 * installs, unless a test has set fixed counts.
 */
#include "platform/multimedia.h"
#include "platform/testing.h"

namespace {

int outputsForTesting = -1;
int inputsForTesting = -1;
MidiDeviceCounter outputCounter = nullptr;
MidiDeviceCounter inputCounter = nullptr;

UINT count(int forTesting, MidiDeviceCounter counter) {
    // Zero is a valid test count, so only a negative one, the initial -1, falls through to the
    // counter; without a counter the answer is 0.
    if (forTesting >= 0) {
        return static_cast<UINT>(forTesting);
    }
    return counter == nullptr ? 0 : counter();
}

} // namespace

UINT midiOutGetNumDevs() {
    return count(outputsForTesting, outputCounter);
}

UINT midiInGetNumDevs() {
    return count(inputsForTesting, inputCounter);
}

void SetMidiDeviceCounters(MidiDeviceCounter outputs, MidiDeviceCounter inputs) {
    outputCounter = outputs;
    inputCounter = inputs;
}

void SetMidiDeviceCountsForTesting(int outputs, int inputs) {
    outputsForTesting = outputs;
    inputsForTesting = inputs;
}
