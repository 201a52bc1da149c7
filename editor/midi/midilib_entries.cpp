/*
 * Loads MIDILib.DLL and binds the entry points the editor calls into the midiLib table, by
 * exported name. It has to succeed before other code calls through that table, as toggleThru does
 * without a null test.
 */
#include "midi/midilib_entries.h"

#include "platform/resources.h"

#include <iterator>

namespace midi {
bool bindMidiLib() {
    HINSTANCE library = LoadLibrary("MIDILib.DLL");
    if (library == nullptr) {
        return false;
    }
    // The number in each name must match the member beside it, because callers pass their
    // arguments by that member's signature. An entry without a row is not bound here.
    const EntryBinding rows[] = {
        bindingRow("MidiLib_Ordinal3", midiLib.ordinal3),
        bindingRow("MidiLib_Ordinal4", midiLib.ordinal4),
        bindingRow("MidiLib_Ordinal11", midiLib.ordinal11),
        bindingRow("MidiLib_Ordinal39", midiLib.ordinal39),
        bindingRow("MidiLib_Ordinal40", midiLib.ordinal40),
        bindingRow("MidiLib_Ordinal10", midiLib.ordinal10),
        bindingRow("MidiLib_Ordinal13", midiLib.ordinal13),
        bindingRow("MidiLib_Ordinal22", midiLib.ordinal22),
        bindingRow("MidiLib_Ordinal28", midiLib.ordinal28),
        bindingRow("MidiLib_Ordinal42", midiLib.ordinal42),
        bindingRow("MidiLib_Ordinal50", midiLib.ordinal50),
        bindingRow("MidiLib_Ordinal21", midiLib.ordinal21),
        bindingRow("MidiLib_Ordinal43", midiLib.ordinal43),
        bindingRow("MidiLib_Ordinal41", midiLib.ordinal41),
        bindingRow("MidiLib_Ordinal45", midiLib.ordinal45),
        bindingRow("MidiLib_Ordinal27", midiLib.ordinal27),
        bindingRow("MidiLib_Ordinal16", midiLib.ordinal16),
        bindingRow("MidiLib_Ordinal31", midiLib.ordinal31),
        bindingRow("MidiLib_Ordinal34", midiLib.ordinal34),
    };
    // The BOOL result is compared with FALSE to give a plain bool.
    return BindLibraryEntries(library, rows, std::size(rows)) != FALSE;
}

} // namespace midi
