// The editor's binding to MIDILib.DLL: the library is loaded when the program starts, from
// the program's directory or the system directory where the installer puts it, and every
// entry point the editor calls is bound by its ordinal's name.
#pragma once

#include "midilib/midilib.h"

namespace midi {

// Named by what each entry does; the binding table in midilib_entries.cpp pairs each name
// with its ordinal.
struct MidiLibEntries {
    decltype(&MidiLib_Ordinal3) readInfo = nullptr;
    decltype(&MidiLib_Ordinal4) applyConfig = nullptr;
    decltype(&MidiLib_Ordinal11) configureDialog = nullptr;
    decltype(&MidiLib_Ordinal39) portName = nullptr;
    // Opens the configured ports; notifications go to the given window.
    decltype(&MidiLib_Ordinal40) openPorts = nullptr;
    decltype(&MidiLib_Ordinal10) closePorts = nullptr;
    decltype(&MidiLib_Ordinal13) lastError = nullptr;
    decltype(&MidiLib_Ordinal22) setOption = nullptr;
    decltype(&MidiLib_Ordinal28) sendShort = nullptr;
    decltype(&MidiLib_Ordinal42) sendSysEx = nullptr;
    // The System Exclusive port needs no pause after a message.
    decltype(&MidiLib_Ordinal50) sysExAppliesAtOnce = nullptr;
    decltype(&MidiLib_Ordinal21) beginSong = nullptr;
    decltype(&MidiLib_Ordinal43) setPlayMode = nullptr;
    decltype(&MidiLib_Ordinal41) handTrack = nullptr;
    decltype(&MidiLib_Ordinal45) play = nullptr;
    decltype(&MidiLib_Ordinal27) stop = nullptr;
    // Called once after each stop notification.
    decltype(&MidiLib_Ordinal16) releaseTracks = nullptr;
    decltype(&MidiLib_Ordinal31) takeBackNotice = nullptr;
    // Ends all use of the ports.
    decltype(&MidiLib_Ordinal34) endAll = nullptr;
    // The next message received from the input port or an answering port.
    decltype(&MidiLib_Ordinal46) takeReceived = nullptr;
};

inline MidiLibEntries midiLib;

// Loads the library and binds every entry; false when the file or an entry is missing.
bool bindMidiLib();

} // namespace midi
