// Program Manager's DDE command strings: "[CreateGroup(title,file)][AddItem(path,name)]".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

struct ProgmanCommand {
    std::string name;
    std::vector<std::string> arguments;
};

// The commands of an execute string, or nothing when it is malformed. An argument may be
// put in double quotes (a quote inside written twice) to hold commas and parentheses;
// blanks around an argument are dropped.
std::optional<std::vector<ProgmanCommand>> parseProgmanCommands(std::string_view text);

// The argument as a command writes it: in quotes when it holds a character that would end
// it, else as it is.
std::string progmanArgument(std::string_view argument);

} // namespace setup
