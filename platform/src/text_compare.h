// Case-insensitive names, as the platform compares class, module and profile names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string foldCase(std::string_view text);
bool sameTextNoCase(std::string_view a, std::string_view b);

} // namespace platform
