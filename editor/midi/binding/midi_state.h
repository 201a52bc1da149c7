// Whether and how the editor talks to MIDILib.DLL: the flags of the MIDI set-up, the ports
// the library has configured and MIDI Thru.
#pragma once

#include "midi/binding/port_state.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace midi {

using InputListener = void (*)(std::span<const std::uint8_t> message);
using TrafficWatcher = void (*)(short port, std::span<const std::uint8_t> message);
using SongWatcher = void (*)(std::uint32_t messages);

struct MidiState {
    // Non-zero while MIDI can be used: 1 once MIDI set-up begins, then the number of
    // configured output ports after every port-list rebuild, 0 after MIDI is switched off.
    WORD midiEnabled = 0;
    // The library plays a song and owns the open ports: a start succeeded and no stop
    // notification has arrived since.
    bool playing = false;
    // Output ports the library has configured; 0 until the first port-list rebuild.
    WORD outPortCount = 0;
    // The configured output ports in the library's order, the order of multi-port songs.
    std::array<std::string, kMaxOutPorts> outPortNames;
    bool inPortConfigured = false;
    std::string inPortName = "None Available";
    short sysexPortIndex = kNoPortMatched;
    // Where the library sends short messages: the last ShortMessagePort setting.
    short shortMessagePort = 0;
    short thruOutPortIndex = kNoPortMatched;
    // An input port and at least one output port are configured.
    bool thruAvailable = false;
    bool thruOn = false;
    // The configuration text the port list was last built from.
    std::string lastAppliedConfig = "Not Configured";
    WORD midiLibVersion = 0;
    // The activation check runs only while this is set: never during set-up or "MIDI Ports".
    bool midiSetupDone = false;
    bool midiMenuBuilt = false;
    // The library told of a port's failure while the About box was up; told once it closes.
    bool portFailureWaiting = false;

    // Takes what the library received while Read from Module reads.
    InputListener reader = nullptr;
    // Sees every message sent or received while the MIDI Monitor is open.
    TrafficWatcher watcher = nullptr;
    SongWatcher songWatcher = nullptr;
};

MidiState& midiState();
// As a fresh program holds it.
void resetMidiState();

} // namespace midi
