// The commands of zandor-gs, one row each: the table drives dispatch and --help.
#pragma once

#include <span>
#include <string>

namespace cli {

using Arguments = std::span<const std::string>;

struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(Arguments arguments); // the arguments after the command's name
};

std::span<const Command> commands();

int showCommand(Arguments arguments);
int diffCommand(Arguments arguments);
int convertCommand(Arguments arguments);
int intoSongCommand(Arguments arguments);
int sendCommand(Arguments arguments);
int readCommand(Arguments arguments);
int portsCommand(Arguments arguments);

} // namespace cli
