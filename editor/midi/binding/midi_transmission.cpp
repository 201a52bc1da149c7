/*
 * Sends GS data-set messages one at a time, each followed by a pause. sendEntry builds the
 * message, handOver gives it to the library and returns the moment the pause ends, and waitUntil
 * sleeps until then. When the caller holds the ports, workInPause uses part of that time for the
 * run's callback and one window message. runBegins and runEnds bracket a run and share the
 * real-time scope that workInPause drops and takes again.
 */
#include "midi/binding/midi_transmission.h"

#include "frame/base/frame_state.h"
#include "gs/gs_message.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/paced_wait.h"
#include "platform/messages.h"

#include <algorithm>

namespace midi {

namespace {

using Clock = std::chrono::steady_clock;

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

std::chrono::milliseconds messagePause() {
    return std::chrono::milliseconds(frame::frameState().moduleTiming.pauseMs);
}

std::chrono::milliseconds resetPause() {
    return std::chrono::milliseconds(frame::frameState().moduleTiming.resetPauseMs);
}

bool MidiTransmission::midiEnabled() {
    return midiState().midiEnabled != 0;
}

bool MidiTransmission::openMidiPorts() {
    return midi::openMidiPorts();
}

void MidiTransmission::closeMidiPorts() {
    midi::closeMidiPorts();
}

void MidiTransmission::sendEditedEntry(const gs::EntryToSend& entry) {
    if (midiState().midiEnabled == 0) {
        return;
    }
    sendEntry(entry, false, false, true);
}

void MidiTransmission::sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset,
                                 bool force) {
    const auto pause = isReset ? resetPause() : messagePause();
    // An entry equal to its defaults costs neither a message nor a pause, except in a reset or
    // when forced. sendEditedEntry forces it, so an edit back to the default value still goes out.
    if (!isReset && !force && std::ranges::equal(entry.current, entry.defaults)) {
        return;
    }
    const gs::DataSetMessage message =
        gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
    const auto pauseEnd =
        handOver(message.bytes.data(), static_cast<DWORD>(message.length), !portHeld, pause);
    if (portHeld) {
        workInPause(pauseEnd > Clock::now());
    }
    waitUntil(pauseEnd);
}

void MidiTransmission::runBegins(std::function<void()> inPause) {
    inPause_ = std::move(inPause);
    inRun_ = true;
    realTime_.emplace();
}

void MidiTransmission::runEnds() {
    realTime_.reset();
    inRun_ = false;
    inPause_ = nullptr;
}

// The run's work and one window message are handled inside the pause, so that they do not
// lengthen it. A port that applies messages at once has no pause to wait out.
void MidiTransmission::workInPause(bool waitFollows) {
    realTime_.reset();
    if (inPause_) {
        inPause_();
    }
    dispatchOnePendingMessage();
    // With no wait to follow, the scope stays empty through the next hand-over; a later pause that
    // has to be waited out takes it again.
    if (inRun_ && waitFollows) {
        realTime_.emplace();
    }
}

std::chrono::steady_clock::time_point handOver(const BYTE* buffer, DWORD length, bool openClose,
                                               std::chrono::milliseconds pause) {
    // The failed open has already shown its error; returning the present time lets the caller's
    // wait end at once.
    if (openClose && !openMidiPorts()) {
        return Clock::now();
    }
    if (!sendSysExMessage({buffer, length})) {
        reportMidiError();
    }
    const bool paced = midiLib.sysExAppliesAtOnce() == FALSE;
    if (openClose) {
        closeMidiPorts();
    }
    // The pause counts from here, after the hand-over and any closing of the ports. With a pause
    // of 40 ms, 15 ms of work in workInPause leaves 25 ms to sleep.
    return paced ? Clock::now() + pause : Clock::now();
}

void midiSendBuffer(const BYTE* buffer, DWORD length, bool openClose,
                    std::chrono::milliseconds pause) {
    waitUntil(handOver(buffer, length, openClose, pause));
}

} // namespace midi
