// Reading and changing the text of an INI file without disturbing anything else in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of key in section (names in any case, spaces around them and the value
// ignored); nullopt when the section or the key is missing.
std::optional<std::string> iniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// The text with key of section set to value (added at the end of the section, or in a new
// section at the end); a null value removes the key, a null key the whole section. Every
// other line is kept byte for byte.
std::string iniWithValue(std::string_view text, std::string_view section, const char* key,
                         const char* value);

} // namespace platform
