// The editor's message texts, by number.
#pragma once

#include <array>

namespace kzqmidi {

struct StringEntry {
    int number;
    const char* text;
};

extern const std::array<StringEntry, 21> stringTable;

} // namespace kzqmidi
