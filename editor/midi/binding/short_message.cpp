/*
 * Sends one short message to the System Exclusive output by selecting that port first, with the
 * ports opened before and closed after.
 */
#include "midi/binding/short_message.h"

#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"

namespace midi {
void sendToSysExPort(BYTE status, BYTE data1, BYTE data2) {
    if (midiState().midiEnabled == 0 || !openMidiPorts()) {
        return;
    }
    // A negative index, such as kNoPortMatched (-2), falls back to port 0.
    const short port = midiState().sysexPortIndex < 0 ? 0 : midiState().sysexPortIndex;
    if (!setSetting(MidiLibSetting::ShortMessagePort, port) ||
        !sendShortMessage(status, data1, data2)) {
        reportMidiError();
    }
    closeMidiPorts();
}

} // namespace midi
