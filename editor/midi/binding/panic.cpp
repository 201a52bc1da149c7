/*
 * Silences the configured output ports one after another, opening the ports first and closing them
 * afterwards whether or not a message was refused.
 */
#include "midi/binding/panic.h"

#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"

namespace midi {
namespace {

// Channel mode messages, as controller numbers, in the order they are sent.
constexpr WORD kPanicControllers[] = {123, 121}; // All Notes Off, Reset All Controllers

bool silencePort(short port) {
    if (!setSetting(MidiLibSetting::ShortMessagePort, port)) {
        return false;
    }
    // 0xB0 to 0xBF are the Control Change status bytes of channels 1 to 16; with two controllers
    // each, a port gets 32 messages.
    for (WORD status = 0xB0; status <= 0xBF; ++status) {
        for (WORD controller : kPanicControllers) {
            if (!sendShortMessage(static_cast<BYTE>(status), static_cast<BYTE>(controller), 0)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool sendPanic() {
    if (midiState().midiEnabled == 0) {
        return true;
    }
    if (!openMidiPorts()) {
        return false;
    }
    bool sent = true;
    // The test of sent ends the loop at the first refusal, so later ports get nothing.
    for (short port = 0; port < static_cast<short>(midiState().outPortCount) && sent; ++port) {
        sent = silencePort(port);
    }
    if (!sent) {
        reportMidiError();
    }
    closeMidiPorts();
    return sent;
}

} // namespace midi
