/*
 * Keeps the fixed table of commands that main searches for the first argument and listCommands
 * prints row by row. Each row ties a name to its usage, its help text and the function that gets
 * the remaining arguments. A new command needs a row here before main can run it.
 */
#include "commands.h"

namespace cli {
namespace {

// The rows stand in the order of the general help. The command functions spell out their usage
// again for badUse, so a changed usage has to change there too, and the 50 ms and 25 ms in the
// text of send repeat the defaults of ModulePauses.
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
    {"send", "zandor-gs send FILE [--port NAME] [--packed]",
     "Sends the patch FILE to the output port NAME (the first when none is named) as a whole-"
     "patch send of the editor does: the GS reset, then a data set per changed value, or with "
     "--packed one per run of consecutive addresses; 50 ms after the reset and 25 ms after each "
     "data set. Progress goes to stderr.",
     sendCommand},
    {"read", "zandor-gs read OUT [--port NAME] [--input NAME]",
     "Reads the patch back from the module as Read from Module does: a GS data request per "
     "block through the output port NAME, the answers from the input port (or from the output "
     "port itself when it answers, as the built-in synthesizer does), written to OUT as a "
     "patch data file.",
     readCommand},
    {"ports", "zandor-gs ports", "Lists the MIDI output (out) and input (in) ports by name.",
     portsCommand},
};

} // namespace

// The span refers to the static table, so it stays valid until the program ends.
std::span<const Command> commands() {
    return kCommands;
}

} // namespace cli
