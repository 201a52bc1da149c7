#include "midi/binding/midi_ports.h"

#include "frame/base/frame_state.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "platform/message_box.h"

#include <array>

namespace midi {

namespace {

constexpr WORD kDamperPedal = 64;
constexpr std::size_t kErrorTextSize = 1001;

std::array<char, kErrorTextSize + 1> errorText{};

} // namespace

bool openMidiPorts() {
    if (midiState().playing) {
        return true;
    }
    if (!midiLib.openPorts(frame::frameState().hwndMain)) {
        reportMidiError();
        return false;
    }
    // The library tells once of an output that could not open or plays no sound; the
    // others work, so the caller goes on.
    reportMidiError();
    return true;
}

void closeMidiPorts() {
    if (midiState().playing) {
        return;
    }
    if (!midiLib.closePorts()) {
        reportMidiError();
    }
}

bool reportMidiError() {
    // The About box waits for nothing: what failed while it is up is told once it has
    // closed, as the library's notices of a failed port are.
    if (frame::frameState().hwndAbout != nullptr) {
        const bool pending = midiLib.lastError(nullptr, 0) != 0;
        midiState().portFailureWaiting = midiState().portFailureWaiting || pending;
        return pending;
    }
    errorText.fill('\0');
    if (midiLib.lastError(errorText.data(), kErrorTextSize) == 0) {
        return false;
    }
    MessageBox(nullptr, errorText.data(), "MIDI I/O Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    return true;
}

bool releaseSustainAllPorts() {
    for (short port = 0; port < static_cast<short>(midiState().outPortCount); ++port) {
        if (!setSetting(MidiLibSetting::ShortMessagePort, port)) {
            reportMidiError();
            return false;
        }
        for (WORD status = 0xB0; status <= 0xBF; ++status) {
            if (!sendShortMessage(static_cast<BYTE>(status), kDamperPedal, 0)) {
                reportMidiError();
                return false;
            }
        }
    }
    return true;
}

} // namespace midi
