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

// A sleep that wakes this much early leaves the scheduler room to be late without the
// pause running long; the rest is waited out awake.
constexpr auto kWakeEarly = std::chrono::microseconds(1500);

using Clock = std::chrono::steady_clock;

// On the steady clock: the pause lasts its full time whatever the tick count reads, also
// across its wrap, and handles no window messages itself.
void waitUntil(Clock::time_point end) {
    std::this_thread::sleep_until(end - kWakeEarly);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::yield();
    }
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
    const auto pauseEnd =
        handOver(message.bytes.data(), static_cast<DWORD>(message.length), !portHeld, pause);
    // The window message is handled inside the pause, so that it does not lengthen it.
    if (portHeld) {
        dispatchOnePendingMessage();
    }
    waitUntil(pauseEnd);
}

std::chrono::steady_clock::time_point handOver(const BYTE* buffer, DWORD length, bool openClose,
                                               std::chrono::milliseconds pause) {
    if (openClose && !openMidiPorts()) {
        return Clock::now();
    }
    if (!midiLib.sendSysEx(buffer, length)) {
        reportMidiError();
    }
    const bool paced = midiLib.sysExAppliesAtOnce() == FALSE;
    if (openClose) {
        closeMidiPorts();
    }
    return paced ? Clock::now() + pause : Clock::now();
}

void midiSendBuffer(const BYTE* buffer, DWORD length, bool openClose,
                    std::chrono::milliseconds pause) {
    waitUntil(handOver(buffer, length, openClose, pause));
}

} // namespace midi
