// The editor's binding to MIDILib.DLL: the library is loaded when the program starts, from
// the program's directory or the system directory where the installer puts it, and every
// entry point the editor calls is bound by its ordinal's name.
#pragma once

#include "midilib/midilib.h"

namespace midi {

struct MidiLibEntries {
    decltype(&MidiLib_Ordinal3) ordinal3 = nullptr;
    decltype(&MidiLib_Ordinal4) ordinal4 = nullptr;
    decltype(&MidiLib_Ordinal11) ordinal11 = nullptr;
    decltype(&MidiLib_Ordinal39) ordinal39 = nullptr;
    decltype(&MidiLib_Ordinal40) ordinal40 = nullptr;
    decltype(&MidiLib_Ordinal10) ordinal10 = nullptr;
    decltype(&MidiLib_Ordinal13) ordinal13 = nullptr;
    decltype(&MidiLib_Ordinal22) ordinal22 = nullptr;
    decltype(&MidiLib_Ordinal28) ordinal28 = nullptr;
    decltype(&MidiLib_Ordinal42) ordinal42 = nullptr;
    decltype(&MidiLib_Ordinal50) ordinal50 = nullptr;
    decltype(&MidiLib_Ordinal21) ordinal21 = nullptr;
    decltype(&MidiLib_Ordinal43) ordinal43 = nullptr;
    decltype(&MidiLib_Ordinal41) ordinal41 = nullptr;
    decltype(&MidiLib_Ordinal45) ordinal45 = nullptr;
    decltype(&MidiLib_Ordinal27) ordinal27 = nullptr;
    decltype(&MidiLib_Ordinal16) ordinal16 = nullptr;
    decltype(&MidiLib_Ordinal31) ordinal31 = nullptr;
    decltype(&MidiLib_Ordinal34) ordinal34 = nullptr;
};

inline MidiLibEntries midiLib;

// Loads the library and binds every entry; false when the file or an entry is missing.
bool bindMidiLib();

} // namespace midi
