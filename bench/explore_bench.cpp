// explore_bench: the work of exploring sounds between two data sets. Each position of the
// Morph bar makes the morphed patch and the entries the module still lacks; each press of
// Randomize changes a whole patch. Both must take a small part of the 25 ms pause.
#include "explore/sounds/morph_blend.h"
#include "explore/sounds/patch_changes.h"
#include "explore/sounds/patch_randomizer.h"

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

gs::PatchStore randomPatch(unsigned seed) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    explore::RandomizeChoice choice;
    choice.blocks.fill(true);
    choice.groups.fill(true);
    choice.change = explore::kMostChange;
    std::mt19937 random(seed);
    explore::randomizePatch(store, choice, random);
    return store;
}

double microsecondsEach(Clock::duration total, int count) {
    return std::chrono::duration<double, std::micro>(total).count() / count;
}

} // namespace

int main() {
    const gs::PatchStore a = randomPatch(1);
    const gs::PatchStore b = randomPatch(2);
    std::size_t entries = 0;
    const auto morphStart = Clock::now();
    for (int position = 0; position <= explore::kMorphSteps; ++position) {
        const gs::PatchStore target = explore::blendPatches(a, b, position);
        entries += explore::entriesToSend(a, target).size();
    }
    const auto morphTime = Clock::now() - morphStart;
    std::printf("morph position (blend and entries to send, %zu entries on average): %.0f us"
                " (target <= 2000 us)\n",
                entries / (explore::kMorphSteps + 1),
                microsecondsEach(morphTime, explore::kMorphSteps + 1));

    gs::PatchStore store = a;
    explore::RandomizeChoice choice;
    choice.blocks.fill(true);
    choice.groups.fill(true);
    choice.change = 40;
    std::mt19937 random(3);
    constexpr int kPresses = 1000;
    const auto pressStart = Clock::now();
    for (int press = 0; press < kPresses; ++press) {
        explore::randomizePatch(store, choice, random);
    }
    std::printf("randomize press (every Part, every group): %.0f us (target <= 2000 us)\n",
                microsecondsEach(Clock::now() - pressStart, kPresses));
    return 0;
}
