// What the Patch Library shows of a set-up file: the Parts in use with their tone or kit
// names, the reverb and chorus, or why the file cannot be read.
#pragma once

#include "set_up_kind.h"

#include <cstdint>
#include <span>
#include <string>

namespace library {

struct PatchSummary {
    // False for a MIDI file without a GS set-up: a song, which the library does not list.
    bool holdsSetUp = true;
    bool damaged = false;
    std::string reason;  // why a damaged file cannot be read
    std::string parts;   // "1 Piano 1, 2 Fretless, 10 Standard"
    std::string effects; // "Room 1, Chorus 3"
};

PatchSummary summarizeSetUp(SetUpKind kind, std::span<const std::uint8_t> file);

// "damaged: " and the reason, or the reason a read refused the file.
std::string damagedText(const std::string& reason);

} // namespace library
