/*
 * Wraps the library's calls so that the recorded port and the watcher follow only what the library
 * accepted: a refusal returns false before either is touched.
 */
#include "midi/binding/midilib_calls.h"

#include "midi/binding/midi_state.h"
#include "midi/binding/midi_traffic.h"
#include "midi/binding/midilib_entries.h"

namespace midi {

bool setSetting(MidiLibSetting setting, short value) {
    if (!midiLib.setOption(static_cast<WORD>(setting), value)) {
        return false;
    }
    // sendShort takes no port, so the last accepted one is kept here for sendShortMessage to name
    // to the watcher.
    if (setting == MidiLibSetting::ShortMessagePort) {
        midiState().shortMessagePort = value;
    }
    return true;
}

bool sendShortMessage(BYTE status, BYTE data1, BYTE data2) {
    if (!midiLib.sendShort(status, data1, data2)) {
        return false;
    }
    const std::uint8_t sent[] = {status, data1, data2};
    noteTraffic(midiState().shortMessagePort, sent);
    return true;
}

bool sendSysExMessage(std::span<const std::uint8_t> message) {
    if (!midiLib.sendSysEx(message.data(), static_cast<DWORD>(message.size()))) {
        return false;
    }
    noteTraffic(midiState().sysexPortIndex, message);
    return true;
}

} // namespace midi
