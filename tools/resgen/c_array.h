// Writes bytes as a C++ source file that defines them under a name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// Defines `extern const unsigned char NAME[]` and `extern const std::size_t NAMESize` in
// namespace kzqmidi::art.
std::string cArraySource(const std::string& name, const std::vector<std::uint8_t>& bytes);

} // namespace resgen
