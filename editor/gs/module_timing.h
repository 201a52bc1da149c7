// How long a GS module needs after each System Exclusive message before it takes the next:
// the profiles the user chooses from, and the limits of the pauses of one's own.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace gs {

struct ModuleTiming {
    int pauseMs = 25;      // after each data set or data request
    int resetPauseMs = 50; // after the GS reset
};

inline constexpr int kLongestPauseMs = 1000;

struct TimingProfile {
    const char* key;  // as ModuleTiming= keeps it
    const char* text; // as the list shows it
    ModuleTiming timing;
};

// The first profile is the default; the last is "Custom", whose pauses are the user's.
inline constexpr TimingProfile kTimingProfiles[] = {
    {"GS", "GS module (25 ms, 50 ms after reset)", {25, 50}},
    {"Slow", "Slow module (40 ms, 100 ms after reset)", {40, 100}},
    {"Software", "Software module (no pauses)", {0, 0}},
    {"Custom", "Custom", {25, 50}},
};
inline constexpr std::size_t kCustomProfile = std::size(kTimingProfiles) - 1;

std::optional<std::size_t> findTimingProfile(std::string_view key);
// A pause as typed or kept: digits only, 0 to 1000; nothing for anything else.
std::optional<int> parsePause(std::string_view text);

} // namespace gs
