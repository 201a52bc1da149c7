// zandor-gs: the editor's patch files, set-ups and songs on the command line.
#include "cli_support.h"
#include "commands.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

void listCommands(std::ostream& out) {
    out << "usage: zandor-gs COMMAND ARGUMENTS...  (zandor-gs COMMAND --help for one)\n"
           "PATCH may be a patch data file (.scd), a MIDIEX file (.syx) or a MIDI file.\n";
    for (const cli::Command& command : cli::commands()) {
        out << "  " << command.usage << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    // With an argc of 0, argv + 1 would lie past argv + argc; the min keeps the range empty
    // instead.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // The list printed for a missing command goes to stderr and counts as a failure, while --help
    // and help print the same list to stdout and succeed.
    if (arguments.empty()) {
        listCommands(std::cerr);
        return cli::kExitFailure;
    }
    if (arguments[0] == "--help" || arguments[0] == "help") {
        listCommands(std::cout);
        return cli::kExitSuccess;
    }
    for (const cli::Command& command : cli::commands()) {
        if (arguments[0] != command.name) {
            continue;
        }
        const cli::Arguments rest(arguments.begin() + 1, arguments.end());
        // --help counts at any place after the command's name and is looked for before the command
        // runs, so "send FILE --help" sends nothing.
        if (std::ranges::find(rest, "--help") != rest.end()) {
            std::cout << "usage: " << command.usage << '\n' << command.summary << '\n';
            return cli::kExitSuccess;
        }
        return command.run(rest);
    }
    std::cerr << "zandor-gs: unknown command " << arguments[0] << '\n';
    listCommands(std::cerr);
    return cli::kExitFailure;
}
