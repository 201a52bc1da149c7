// SETUP's message texts (caption "SETUP Zandor!") and their formatting.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace setup {

inline constexpr std::string_view setupCaption = "SETUP Zandor!";

// The text of a message number; empty for an unknown number.
std::string_view setupMessageText(int number);

// The text with each %s, %c, %ld and %lu replaced by the next argument, "%%" by "%".
std::string formatSetupMessage(int number, std::span<const std::string> arguments);

} // namespace setup
