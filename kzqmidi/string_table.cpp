/*
 * Holds the message texts as constant data in ascending order of number, with gaps between the
 * numbers. The library's resource table takes each entry over as a String resource under the same
 * number.
 */
#include "string_table.h"

namespace kzqmidi {

// The size is fixed here and in the header, so a new text means changing both. With too few
// entries the rest would have a null text, on which the strlen in module_resources.cpp would fail.
const std::array<StringEntry, 21> stringTable{{
    {1002, "Reloaded previously playing MIDI file"},
    {1004, "Could not reload previously playing MIDI file"},
    {1006, "Indeterminate problem loading MIDI Format File"},
    {1010, "Option not yet available"},
    {1012, "Need to LOAD a patch library first"},
    {1016, "Cannot open patch data file"},
    {1018, "Cannot write MIDIEX file"},
    {1020, "Entry out of range"},
    {1022, "Illegal MIDI channel"},
    {1024, "Cannot write INI information to MIDILIB.INI"},
    {1026, "Incompatible MIDILIB.DLL loaded--MIDI disabled"},
    {1028, "No MIDI output devices--MIDI disabled"},
    {1030, "No MIDI input devices--MIDI Thru disabled"},
    {1032, "Cannot allocate memory for MFF track(s)"},
    {1034, "Cannot open MIDI format file--disk error?"},
    {1036, "Cannot find MFF header information--corrupt MFF"},
    {1038, "Cannot read MFF track data--corrupt MFF"},
    {1040, "Cannot read MFF track data--track bigger than 64K"},
    {1044, "No MIDI output ports selected--MIDI disabled"},
    {1046, "KZQMIDI.INI contains bad file directory information--check Setup-Directories"},
    {1048, "One or more invalid directories--try again"},
}};

} // namespace kzqmidi
