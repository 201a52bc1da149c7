// New values near the old ones, or anywhere in their ranges: every result is a patch the
// module takes (each value in its range, the voice reserve within its limit, tones and kits
// of the lists, the Parts of one rhythm map on one kit).
#pragma once

#include "gs/patch_store.h"

#include <array>
#include <random>

namespace explore {

enum class RandomGroup {
    Tones, // the tone or kit, and the Part's voice reserve
    LevelsAndPans,
    EffectSends,
    VibratoFilterEnvelope,
    ControllerMatrices,
    ReverbAndChorus, // of the whole patch, whichever Parts are chosen
};
inline constexpr int kRandomGroupCount = 6;

// How far a value may move: from the smallest nudge to anywhere in its range.
inline constexpr int kLeastChange = 1;
inline constexpr int kMostChange = 100;

inline constexpr int kVoiceReserveLimit = 24;

struct RandomizeChoice {
    std::array<bool, gs::kBlockCount> blocks{};
    std::array<bool, kRandomGroupCount> groups{};
    int change = kLeastChange;
};

void randomizePatch(gs::PatchStore& store, const RandomizeChoice& choice, std::mt19937& random);

} // namespace explore
