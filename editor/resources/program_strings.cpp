/*
 * Builds the string rows from three sources: the messages, which carry their own numbers, then the
 * tone names and the drum set names, which are numbered by their place in the gs tables. Every row
 * goes through one helper and points at the original text instead of holding a copy. Reordering a
 * gs table therefore changes which number stands for which name.
 */
#include "program_strings.h"

#include "gs/tone_list.h"

#include <cstring>

namespace resources {
namespace {

struct NumberedText {
    int number;
    const char* text;
};

// The %d places are stored as they stand and must agree with the values the text is later
// formatted with: 2050 takes three numbers, 2052 only two.
constexpr NumberedText kMessages[] = {
    {2000, "The file you selected is NOT a Zandor! data file"},
    {2002, "Cannot reserve more than 24 total voices"},
    {2008, "The file you selected is NOT a Zandor! Multi-Part file"},
    {2018, "Too many Parts in the MPS file to fit into patch"},
    {2020, "You cannot load a Multi-Part sound starting on a Rhythm Part"},
    {2022, "MIDIEX File saved with file extension .SYX"},
    {2026, "Invalid Starting Part"},
    {2028, "File save error - cannot write .SCD file"},
    {2030, "The file you selected is neither a MIDIEX (.SYX) file nor a MIDI file"},
    {2032, "The file you selected is damaged: a System Exclusive message in it is cut short"},
    {2034, "The file you selected is damaged: a System Exclusive message in it never ends"},
    {2036, "The file you selected is a damaged MIDI file"},
    {2038, "The file you selected is too large for a GS set-up"},
    {2040, "Nothing imported: none of the file's %d System Exclusive messages is a GS data "
           "set for this patch"},
    {2042, "GS set-up imported: %d messages applied, %d skipped"},
    {2044, "File save error - cannot write MIDI file"},
    {2046, "Cannot open the file you selected"},
    {2048, "The song is a format 2 MIDI file (independent patterns): a set-up cannot go in front "
           "of it"},
    {2050, "Set-up put into the song: %d messages in front, the song moved %d beats later, %d "
           "of the song's own messages left out"},
    {2052, "Set-up put into the song: %d messages in front, the song did not move, %d of the "
           "song's own messages left out"},
    {2054, "The song cannot be written over itself: choose another file to write"},
};

ResourceEntry stringEntry(int number, const char* text) {
    // The length leaves out the terminating zero: "Invalid Starting Part" gives 21. Strings are
    // told apart by number, so the name is null.
    return {ResourceKind::String, number, nullptr, text, std::strlen(text)};
}

} // namespace

std::vector<ResourceEntry> programStringEntries() {
    std::vector<ResourceEntry> entries;
    for (const NumberedText& message : kMessages) {
        entries.push_back(stringEntry(message.number, message.text));
    }
    // Tone 0 gets 4000 and tone 499 gets 4499; a 501st tone would get 4500, the number of the
    // first drum set.
    for (int i = 0; i < gs::kToneCount; ++i) {
        entries.push_back(stringEntry(kFirstToneString + i, gs::kToneTexts[i]));
    }
    for (int i = 0; i < gs::kKitCount; ++i) {
        entries.push_back(stringEntry(kFirstKitString + i, gs::kKitTexts[i]));
    }
    return entries;
}

} // namespace resources
