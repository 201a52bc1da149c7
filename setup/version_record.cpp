/*
 * Finds the first marker in a file's bytes by a linear search and decodes the eight bytes behind
 * it into the version's four parts.
 */
#include "setup/version_record.h"

#include <algorithm>

namespace setup {
namespace {

// Kept and compared complemented, so that the installer's own file carries no marker, only
// its own record.
constexpr std::array<std::uint8_t, 16> complementedMarker = {
    0x80, 0xA5, 0x9E, 0x91, 0x9B, 0x90, 0x8D, 0xA9, 0x9A, 0x8D, 0x8C, 0x96, 0x90, 0x91, 0xFE, 0xE5};
constexpr std::size_t partsSize = 8;

bool matchesComplemented(std::uint8_t fileByte, std::uint8_t complemented) {
    return static_cast<std::uint8_t>(~fileByte) == complemented;
}

} // namespace

std::optional<FileVersion> findVersionRecord(std::span<const std::uint8_t> bytes) {
    const auto found = std::search(bytes.begin(), bytes.end(), complementedMarker.begin(),
                                   complementedMarker.end(), matchesComplemented);
    // The length is checked before a part is read, since the marker may stand at the very end:
    // from its first byte, 16 + 8 = 24 bytes must remain. A first match that is cut short gives
    // nothing, and the search does not go on.
    if (found == bytes.end() ||
        bytes.end() - found < static_cast<std::ptrdiff_t>(complementedMarker.size() + partsSize)) {
        return std::nullopt;
    }
    const auto parts = found + static_cast<std::ptrdiff_t>(complementedMarker.size());
    FileVersion version;
    for (std::size_t i = 0; i < version.parts.size(); ++i) {
        version.parts[i] = static_cast<std::uint16_t>(parts[2 * i] | parts[2 * i + 1] << 8);
    }
    return version;
}

} // namespace setup
