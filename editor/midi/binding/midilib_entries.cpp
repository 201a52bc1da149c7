/*
 * Loads MIDILib.DLL and fills the midiLib table, pairing each exported name with the pointer that
 * calls it. The fatal cleanup is registered before the load, so it is in place even when loading
 * or binding fails. The other functions of the binding call through these pointers without a null
 * test, so they rely on a successful bind.
 */
#include "midi/binding/midilib_entries.h"

#include "frame/base/fatal_error.h"
#include "platform/resources.h"

#include <iterator>

namespace midi {
bool bindMidiLib() {
    // A fatal end releases the library's ports even when MIDI was never opened.
    frame::setFatalCleanup([] {
        // Still null if the program ends before this entry is bound.
        if (midiLib.endAll != nullptr) {
            midiLib.endAll();
        }
    });
    HINSTANCE library = LoadLibrary("MIDILib.DLL");
    if (library == nullptr) {
        return false;
    }
    // Each name must stand beside the member declared from the same ordinal. A member added to
    // MidiLibEntries needs a row here, or its pointer stays null.
    const EntryBinding rows[] = {
        bindingRow("MidiLib_Ordinal3", midiLib.readInfo),
        bindingRow("MidiLib_Ordinal4", midiLib.applyConfig),
        bindingRow("MidiLib_Ordinal11", midiLib.configureDialog),
        bindingRow("MidiLib_Ordinal39", midiLib.portName),
        bindingRow("MidiLib_Ordinal40", midiLib.openPorts),
        bindingRow("MidiLib_Ordinal10", midiLib.closePorts),
        bindingRow("MidiLib_Ordinal13", midiLib.lastError),
        bindingRow("MidiLib_Ordinal22", midiLib.setOption),
        bindingRow("MidiLib_Ordinal28", midiLib.sendShort),
        bindingRow("MidiLib_Ordinal42", midiLib.sendSysEx),
        bindingRow("MidiLib_Ordinal50", midiLib.sysExAppliesAtOnce),
        bindingRow("MidiLib_Ordinal21", midiLib.beginSong),
        bindingRow("MidiLib_Ordinal43", midiLib.setPlayMode),
        bindingRow("MidiLib_Ordinal41", midiLib.handTrack),
        bindingRow("MidiLib_Ordinal45", midiLib.play),
        bindingRow("MidiLib_Ordinal27", midiLib.stop),
        bindingRow("MidiLib_Ordinal16", midiLib.releaseTracks),
        bindingRow("MidiLib_Ordinal31", midiLib.takeBackNotice),
        bindingRow("MidiLib_Ordinal34", midiLib.endAll),
        bindingRow("MidiLib_Ordinal46", midiLib.takeReceived),
    };
    return BindLibraryEntries(library, rows, std::size(rows)) != FALSE;
}

} // namespace midi
