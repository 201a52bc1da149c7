// The editor's view of the ports MIDILib.DLL has configured, and of MIDI Thru.
#pragma once

#include "platform/types.h"

#include <array>
#include <cstddef>
#include <string>

namespace midi {

constexpr int kMaxOutPorts = 16;
// Names are stored in 80-byte buffers: 79 characters and the terminating zero.
constexpr std::size_t kPortNameBuffer = 80;
constexpr short kNoPortMatched = -2;

// The configured output ports in the library's order, the order of multi-port songs.
inline std::array<std::string, kMaxOutPorts> outPortNames;
inline bool inPortConfigured = false;
inline std::string inPortName = "None Available";
inline short sysexPortIndex = kNoPortMatched;
inline short thruOutPortIndex = kNoPortMatched;
// An input port and at least one output port are configured.
inline bool thruAvailable = false;
inline bool thruOn = false;
// The configuration text the port list was last built from.
inline std::string lastAppliedConfig = "Not Configured";
inline WORD midiLibVersion = 0;
// The activation check runs only while this is set: never during set-up or "MIDI Ports".
inline bool midiSetupDone = false;
inline bool midiMenuBuilt = false;

} // namespace midi
