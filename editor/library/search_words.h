// The Patch Library's search: every word of the field must occur in an entry's text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace library {

// Letters A to Z in lower case; other bytes (UTF-8 included) as they are.
std::string lowerAscii(std::string_view text);

// The words of the search field, in lower case.
std::vector<std::string> searchWords(std::string_view field);

// True when every word occurs in `lowerText`; no words match everything.
bool matchesAll(std::string_view lowerText, const std::vector<std::string>& words);

} // namespace library
