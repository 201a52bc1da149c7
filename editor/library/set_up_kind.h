// The kinds of set-up file the Patch Library lists, known by their extensions in any case.
#pragma once

#include <filesystem>
#include <optional>

namespace library {

enum class SetUpKind {
    Patch,     // .SCD
    Midiex,    // .SYX
    MidiFile,  // .MID, .MFF
    MultiPart, // .MPS
};

std::optional<SetUpKind> kindOfFile(const std::filesystem::path& path);

// "Patch", "MIDIEX", "MIDI File", "Multi-Part".
const char* kindText(SetUpKind kind);

} // namespace library
