#include "midi/binding/short_message.h"

#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midi_traffic.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"

namespace midi {
namespace {

// Setting 20 of ordinal 22: the output port of ordinal 28.
constexpr WORD kShortMessagePort = 20;

} // namespace

void sendToSysExPort(BYTE status, BYTE data1, BYTE data2) {
    if (midiState().midiEnabled == 0 || !openMidiPorts()) {
        return;
    }
    const short port = midiState().sysexPortIndex < 0 ? 0 : midiState().sysexPortIndex;
    if (!midiLib.setOption(kShortMessagePort, port) || !midiLib.sendShort(status, data1, data2)) {
        reportMidiError();
    } else {
        const std::uint8_t sent[] = {status, data1, data2};
        noteTraffic(port, sent);
    }
    closeMidiPorts();
}

} // namespace midi
