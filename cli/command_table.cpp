#include "commands.h"

namespace cli {
namespace {

constexpr Command kCommands[] = {
    {"show", "zandor-gs show PATCH",
     "Lists the values of PATCH that differ from the GS defaults, as the MIDI Monitor names "
     "them.",
     showCommand},
    {"diff", "zandor-gs diff A B",
     "Lists every parameter in which A and B differ, with both values. Exits 0 when they are "
     "the same, 1 when they differ.",
     diffCommand},
    {"convert", "zandor-gs convert IN OUT",
     "Writes the patch IN as OUT, of the kind OUT's extension names: .scd (patch data file), "
     ".syx (MIDIEX copy) or .mid (the set-up as Export MIDI File writes it).",
     convertCommand},
    {"into-song", "zandor-gs into-song PATCH SONG OUT [--keep-song-setup]",
     "Writes SONG with the set-up of PATCH in front as OUT. The song's own GS set-up before its "
     "first note is left out unless --keep-song-setup is given.",
     intoSongCommand},
};

} // namespace

std::span<const Command> commands() {
    return kCommands;
}

} // namespace cli
