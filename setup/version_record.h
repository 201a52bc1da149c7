// The version record our deliverables carry: a fixed marker followed by the four 16-bit parts
// of the file version, little-endian, most significant part first. cmake/ZandorVersionRecord.cmake
// places it in a target; the installer reads it from the file's bytes without loading the file.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>

namespace setup {

struct FileVersion {
    std::array<std::uint16_t, 4> parts{};
    auto operator<=>(const FileVersion&) const = default;
};

// The first record in the bytes, or nothing for an unversioned file.
std::optional<FileVersion> findVersionRecord(std::span<const std::uint8_t> bytes);

} // namespace setup
