// Bringing MIDI up at start-up: the library's version, the system's devices, the run-time
// "&MIDI" popup and the "MIDI Ports" item, the stored configuration and the first port list.
#pragma once

#include "platform/types.h"

namespace midi {

constexpr UINT kIncompatibleMidiLib = 1026;
constexpr UINT kNoOutputDevices = 1028;
constexpr UINT kNoInputDevices = 1030;

// 0, or the message the start-up shows after the About box: 1026, 1028 or 1030.
UINT setupMidi();
// MIDI off for the rest of the run: "&MIDI" grayed and the toolbar's MIDI buttons disabled.
void disableMidi();

} // namespace midi
