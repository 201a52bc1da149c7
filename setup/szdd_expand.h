// Expanding files in the platform's SZDD compressed form (what `mscompress` writes).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace setup {

// True when the bytes begin with the SZDD signature.
bool isSzdd(std::span<const std::uint8_t> bytes);

// The expanded bytes, or nothing when the header is not a complete SZDD header of method 'A'
// or the data ends before the length the header gives.
std::optional<std::vector<std::uint8_t>> expandSzdd(std::span<const std::uint8_t> bytes);

// A file without the signature as it is (the platform's expander copies such files); a file
// with it expanded, or nothing when it does not expand.
std::optional<std::vector<std::uint8_t>> expandIfCompressed(std::span<const std::uint8_t> bytes);

} // namespace setup
