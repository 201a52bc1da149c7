// What the windows of exploring sounds hold while they are open.
#pragma once

#include "explore/sounds/muting_transmission.h"
#include "explore/sounds/patch_randomizer.h"
#include "frame/base/file_names.h"
#include "gs/patch_store.h"
#include "gs/transmission.h"
#include "platform/types.h"

#include <array>
#include <optional>
#include <random>

namespace explore {

struct MixerState {
    HWND window = nullptr;
    std::array<bool, gs::kBlockCount> muted{};
    std::array<bool, gs::kBlockCount> soloed{};
    // Stands in for the patch record's transmission while the window is open; the module's
    // own transmission comes back when it closes.
    std::optional<MutingTransmission> muting;
    gs::PatchMidi* moduleTransmission = nullptr;
};

struct MorphState {
    HWND window = nullptr;
    gs::PatchStore a;
    gs::PatchStore b;
    int position = 0;
    frame::FileNames bFileNames;
    // What the module holds of the morph so far; the data sets go out one a pause, each
    // toward the bar's latest position.
    gs::PatchStore onModule;
    bool sending = false;
    // A morph is many data sets: the output stays open from the first of a run to the last.
    // While one waits out its pause the transmission runs the window's messages; what would
    // send meanwhile waits for its turn.
    bool portsHeld = false;
    bool inSend = false;
    // The thumb is being dragged: the output stays open between the runs of the drag.
    bool dragging = false;
};

struct RandomizeState {
    RandomizeChoice choice = [] {
        RandomizeChoice first;
        first.groups.fill(true);
        first.change = 20;
        return first;
    }();
    bool allParts = true;
    // Seeded once a run; ZANDOR_RANDOM_SEED fixes the seed, for tests.
    std::optional<std::mt19937> random;
};

struct ExploreState {
    MixerState mixer;
    MorphState morph;
    RandomizeState randomize;
};

ExploreState& exploreState();

} // namespace explore
