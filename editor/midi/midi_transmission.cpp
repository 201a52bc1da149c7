#include "midi/midi_transmission.h"

#include "gs/gs_message.h"
#include "midi/midi_ports.h"
#include "midi/midi_state.h"
#include "midi/midilib_entries.h"
#include "platform/messages.h"

#include <algorithm>
#include <thread>

namespace midi {

namespace {

// A sleep on the steady clock: it lasts its full time whatever the tick count reads, also
// across its wrap, and handles no window messages meanwhile.
void waitOut(std::chrono::milliseconds pause) {
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + pause);
}

// Keeps the windows painted during a whole-patch send. A quit taken here goes back to the
// queue, so that the main loop still ends.
void dispatchOnePendingMessage() {
    MSG message{};
    if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        return;
    }
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
    }
    TranslateMessage(&message);
    DispatchMessage(&message);
}

} // namespace

void MidiTransmission::sendEditedEntry(const gs::EntryToSend& entry) {
    if (midiState().midiEnabled == 0) {
        return;
    }
    sendEntry(entry, false, false, true);
}

void MidiTransmission::sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset,
                                 bool force) {
    const auto pause = isReset ? kResetPause : kMessagePause;
    if (!isReset && !force && std::ranges::equal(entry.current, entry.defaults)) {
        return;
    }
    const gs::DataSetMessage message =
        gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
    midiSendBuffer(message.bytes.data(), static_cast<DWORD>(message.length), !portHeld, pause);
    if (portHeld) {
        dispatchOnePendingMessage();
    }
}

void midiSendBuffer(const BYTE* buffer, DWORD length, bool openClose,
                    std::chrono::milliseconds pause) {
    if (openClose && !openMidiPorts()) {
        return;
    }
    if (!midiLib.sendSysEx(buffer, length)) {
        reportMidiError();
    }
    if (openClose) {
        closeMidiPorts();
    }
    waitOut(pause);
}

} // namespace midi
