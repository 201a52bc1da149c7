// The MIDI binding's record, kept once for the whole process.
#include "midi/binding/midi_state.h"

midi::MidiState& midi::midiState() {
    static MidiState record;
    return record;
}
void midi::resetMidiState() {
    midiState() = {};
}
