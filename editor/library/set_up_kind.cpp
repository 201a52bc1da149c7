/*
 * Maps a file's extension to its kind and a kind to its text, both from one table. A path with an
 * extension outside the table has no kind.
 */
#include "set_up_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace library {
namespace {

struct KindRow {
    const char* extension;
    SetUpKind kind;
    const char* text;
};

// Extensions stand here in lower case with their dot, as kindOfFile compares them. kindText takes
// the first row of a kind, so rows sharing a kind need the same text.
constexpr KindRow kKinds[] = {
    {".scd", SetUpKind::Patch, "Patch"},          {".syx", SetUpKind::Midiex, "MIDIEX"},
    {".mid", SetUpKind::MidiFile, "MIDI File"},   {".mff", SetUpKind::MidiFile, "MIDI File"},
    {".mps", SetUpKind::MultiPart, "Multi-Part"},
};

} // namespace

std::optional<SetUpKind> kindOfFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KindRow& row : kKinds) {
        if (extension == row.extension) {
            return row.kind;
        }
    }
    return std::nullopt;
}

const char* kindText(SetUpKind kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            return row.text;
        }
    }
    return "";
}

} // namespace library
