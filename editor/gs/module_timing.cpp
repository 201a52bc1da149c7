/*
 * Turns the text of the timing settings into checked values, giving nothing for text that does not
 * fit.
 */
#include "module_timing.h"

namespace gs {

std::optional<std::size_t> findTimingProfile(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kTimingProfiles); ++i) {
        if (key == kTimingProfiles[i].key) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> parsePause(std::string_view text) {
    // Four characters at most keep ms within 9999, so it cannot overflow; "0025" still passes as
    // 25.
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    int ms = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        ms = ms * 10 + (c - '0');
    }
    return ms <= kLongestPauseMs ? std::optional<int>(ms) : std::nullopt;
}

} // namespace gs
