#include "midi/midilib_entries.h"

#include "platform/resources.h"

#include <iterator>

namespace midi {
namespace {

template <typename Entry> EntryBinding row(const char* name, Entry& slot) {
    return {name, reinterpret_cast<void**>(&slot)};
}

} // namespace

bool bindMidiLib() {
    HINSTANCE library = LoadLibrary("MIDILib.DLL");
    if (library == nullptr) {
        return false;
    }
    const EntryBinding rows[] = {
        row("MidiLib_Ordinal3", midiLib.ordinal3),   row("MidiLib_Ordinal4", midiLib.ordinal4),
        row("MidiLib_Ordinal11", midiLib.ordinal11), row("MidiLib_Ordinal39", midiLib.ordinal39),
        row("MidiLib_Ordinal40", midiLib.ordinal40), row("MidiLib_Ordinal10", midiLib.ordinal10),
        row("MidiLib_Ordinal13", midiLib.ordinal13), row("MidiLib_Ordinal22", midiLib.ordinal22),
        row("MidiLib_Ordinal28", midiLib.ordinal28), row("MidiLib_Ordinal42", midiLib.ordinal42),
        row("MidiLib_Ordinal21", midiLib.ordinal21), row("MidiLib_Ordinal43", midiLib.ordinal43),
        row("MidiLib_Ordinal41", midiLib.ordinal41), row("MidiLib_Ordinal45", midiLib.ordinal45),
        row("MidiLib_Ordinal27", midiLib.ordinal27), row("MidiLib_Ordinal16", midiLib.ordinal16),
        row("MidiLib_Ordinal31", midiLib.ordinal31), row("MidiLib_Ordinal34", midiLib.ordinal34),
    };
    return BindLibraryEntries(library, rows, std::size(rows)) != FALSE;
}

} // namespace midi
