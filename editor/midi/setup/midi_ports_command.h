// "MIDI Ports": an overview, the library's own "MIDI Configure" dialog, then "Route MIDI
// Data", where the configured ports are chosen for Thru and for System Exclusive data.
#pragma once

#include "midi/binding/midi_state.h"
#include "platform/types.h"
#include "player/playback.h"

namespace midi {

// Controls of "RouteMIDIData"; the lists are not sorted, so a list position is a port index.
constexpr int kInThruPortId = 101;
constexpr int kOutThruPortListId = 102;
constexpr int kOutSysExPortListId = 103;

// Runs with nothing playing: the ports change under it.
void midiPortsCommand();
extern const player::Continuation midiPortsContinuation;

// The MIDI Ports item of the Setup menu.
LRESULT midiPortsMenuCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

extern "C" BOOL FPSETUPMIDIPORTSOVERVIEW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" BOOL FPROUTEMIDIDATA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
