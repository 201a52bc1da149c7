// The GS data-set messages on the wire: one message per library call, each followed by a
// pause so that the tone module can digest it.
#pragma once

#include "gs/patch_midi.h"
#include "midi/binding/paced_wait.h"
#include "platform/types.h"

#include <chrono>
#include <functional>
#include <optional>

namespace midi {

// The pauses of the module timing in force (Setup "Module Timing").
std::chrono::milliseconds messagePause();
std::chrono::milliseconds resetPause();

class MidiTransmission final : public gs::PatchMidi {
public:
    void sendEditedEntry(const gs::EntryToSend& entry) override;
    void sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset, bool force) override;
    // During a run the thread waits at a real-time class where it may, and keeps it from the
    // end of a pause until the next message has been handed over: dropping it there would
    // let the scheduler put the thread behind others just when the pause ends. What the
    // pause does besides waiting runs at the thread's own class.
    void runBegins(std::function<void()> inPause) override;
    void runEnds() override;
    bool midiEnabled() override;
    bool openMidiPorts() override;
    void closeMidiPorts() override;

private:
    void workInPause(bool waitFollows);

    std::function<void()> inPause_;
    bool inRun_ = false;
    std::optional<RealTimeScope> realTime_;
};

// Hands one complete message to the library's System Exclusive port and waits out the
// pause, unless the port applies messages at once. openClose: open the ports before and
// close them after (a single edit). When the open fails nothing is sent and there is no
// pause.
void midiSendBuffer(const BYTE* buffer, DWORD length, bool openClose,
                    std::chrono::milliseconds pause);
// The same without the wait: returns when the pause ends.
std::chrono::steady_clock::time_point handOver(const BYTE* buffer, DWORD length, bool openClose,
                                               std::chrono::milliseconds pause);

} // namespace midi
