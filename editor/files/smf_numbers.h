// The numbers of a Standard MIDI File as the writers put them: big-endian fields, chunk
// tags and variable-length quantities.
#pragma once

#include <cstdint>
#include <vector>

namespace files {

void putNumber(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes);
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value);
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]);

} // namespace files
