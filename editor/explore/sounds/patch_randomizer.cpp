/*
 * Moves the values of the chosen groups at random and writes them back into the patch's store. For
 * a run of parameter numbers, a block's values are decoded into a table, drawn anew one by one and
 * encoded into the store, once for the whole patch or once per chosen Part. With tones chosen, two
 * passes follow that look across the Parts: shared kits, then voice reserves. The table describes
 * one block at a time, so it is loaded again before another block is touched.
 */
#include "patch_randomizer.h"

#include "gs/param_ranges.h"
#include "gs/tone_list.h"
#include "gs/value_table.h"

#include <algorithm>

namespace explore {
namespace {

struct GroupRun {
    RandomGroup group;
    int first;
    int last;
};

// Both ends of a run are included, and a group may own several runs. The order of the rows is also
// the order of the random draws, so moving one changes what a given seed produces.
constexpr GroupRun kGroupRuns[] = {
    {RandomGroup::Tones, gs::kParamToneNumber, gs::kParamToneNumber},
    {RandomGroup::LevelsAndPans, 74, 74},
    {RandomGroup::LevelsAndPans, 77, 77},
    {RandomGroup::EffectSends, 82, 83},
    {RandomGroup::VibratoFilterEnvelope, 84, 91},
    {RandomGroup::ControllerMatrices, gs::kFirstMatrixParam, gs::kRangeRowCount - 1},
    {RandomGroup::ReverbAndChorus, 30, 36},
    {RandomGroup::ReverbAndChorus, 38, 45},
};

bool chosen(const RandomizeChoice& choice, RandomGroup group) {
    return choice.groups[static_cast<std::size_t>(group)];
}

bool isRhythm(const gs::ValueTable& values) {
    return values[gs::kParamPartType] != 0;
}

int highestOf(int number, const gs::ValueTable& values) {
    // List positions start at 0, so the highest is the count less one. The Part's type has to be
    // in `values` already, as it decides between kits and tones.
    if (number == gs::kParamToneNumber) {
        return (isRhythm(values) ? gs::kKitCount : gs::kToneCount) - 1;
    }
    return gs::kParamRanges[static_cast<std::size_t>(number)].maximum;
}

int nearValue(int old, int lowest, int highest, int change, std::mt19937& random) {
    // Clamped first because an old value outside the range could put the lower bound of the draw
    // above the upper one, which the distribution does not allow.
    old = std::clamp(old, lowest, highest);
    if (change >= kMostChange) {
        return std::uniform_int_distribution<int>(lowest, highest)(random);
    }
    // A percentage of the range, rounded up: for 0 to 127 and a change of 20 the reach is (2540 +
    // 99) / 100 = 26, so an old value of 110 draws from 84 to 127. Rounding up lets even a change
    // of 1 flip a value that is 0 or 1.
    const int reach = std::max(1, ((highest - lowest) * change + kMostChange - 1) / kMostChange);
    return std::uniform_int_distribution<int>(std::max(lowest, old - reach),
                                              std::min(highest, old + reach))(random);
}

void randomizeNumber(gs::PatchStore& store, gs::ValueTable& values, int number, int block,
                     int change, std::mt19937& random) {
    if (gs::kParamRanges[static_cast<std::size_t>(number)].kind == gs::ControlKind::NoControl) {
        return;
    }
    const int lowest = gs::kParamRanges[static_cast<std::size_t>(number)].minimum;
    const int value = nearValue(values[static_cast<std::size_t>(number)], lowest,
                                highestOf(number, values), change, random);
    values[static_cast<std::size_t>(number)] = static_cast<std::int16_t>(value);
    gs::encodeValue(store, values, number, block, "");
}

// The Parts on one rhythm map share the kit the first chosen Part on it was given.
void shareKits(gs::PatchStore& store, const RandomizeChoice& choice) {
    // Indexed by the Part's type: 0 is no rhythm Part and stays unused, and -1 marks a map that
    // has no kit yet.
    std::array<int, 3> kitOfMap = {-1, -1, -1};
    gs::ValueTable values{};
    for (int block = 0; block < gs::kBlockCount; ++block) {
        gs::loadValueTable(store, values, block);
        const auto map = static_cast<std::size_t>(values[gs::kParamPartType]);
        if (map != 0 && map < kitOfMap.size() && choice.blocks[static_cast<std::size_t>(block)] &&
            kitOfMap[map] < 0) {
            kitOfMap[map] = values[gs::kParamToneNumber];
        }
    }
    // Parts that were not chosen follow too. With blocks 2 and 5 on map 1, kits 4 and 7, and only
    // block 2 chosen, block 5 goes from 7 to 4.
    for (int block = 0; block < gs::kBlockCount; ++block) {
        gs::loadValueTable(store, values, block);
        const auto map = static_cast<std::size_t>(values[gs::kParamPartType]);
        if (map != 0 && map < kitOfMap.size() && kitOfMap[map] >= 0 &&
            values[gs::kParamToneNumber] != kitOfMap[map]) {
            values[gs::kParamToneNumber] = static_cast<std::int16_t>(kitOfMap[map]);
            gs::encodeValue(store, values, gs::kParamToneNumber, block, "");
        }
    }
}

// The chosen Parts' reserves move; where they then ask for more voices than the module has,
// the largest of them give way first.
void randomizeVoiceReserve(gs::PatchStore& store, const RandomizeChoice& choice,
                           std::mt19937& random) {
    gs::ValueTable values{};
    gs::loadValueTable(store, values, 0);
    const int highest = gs::kParamRanges[gs::kParamVoiceReserve].maximum;
    int total = 0;
    for (int block = 0; block < gs::kBlockCount; ++block) {
        // The reserves are whole-patch values, one number per block, so the table loaded for block
        // 0 holds them side by side.
        const auto n = static_cast<std::size_t>(gs::kParamVoiceReserve + block);
        if (choice.blocks[static_cast<std::size_t>(block)]) {
            values[n] =
                static_cast<std::int16_t>(nearValue(values[n], 0, highest, choice.change, random));
        }
        total += values[n];
    }
    // One voice is taken off per pass, and on a tie the lower block gives first. Chosen reserves
    // of 10, 10 and 8 ask for 28; four passes make them 9, 10, 8, then 9, 9, 8, then 8, 9, 8 and
    // finally 8, 8, 8, which is 24.
    while (total > kVoiceReserveLimit) {
        // 0 stands for none found, which works because no reserve has the number 0.
        std::size_t largest = 0;
        for (int block = 0; block < gs::kBlockCount; ++block) {
            const auto n = static_cast<std::size_t>(gs::kParamVoiceReserve + block);
            if (choice.blocks[static_cast<std::size_t>(block)] &&
                (largest == 0 || values[n] > values[largest])) {
                largest = n;
            }
        }
        if (largest == 0 || values[largest] == 0) {
            break; // the Parts not chosen ask for too many by themselves
        }
        --values[largest];
        --total;
    }
    gs::encodeValue(store, values, gs::kParamVoiceReserve, 0, "");
}

} // namespace

void randomizePatch(gs::PatchStore& store, const RandomizeChoice& choice, std::mt19937& random) {
    gs::ValueTable values{};
    for (const GroupRun& run : kGroupRuns) {
        if (!chosen(choice, run.group)) {
            continue;
        }
        // Values of the whole patch are drawn once, whichever Parts are chosen.
        if (!gs::isPartParam(run.first)) {
            gs::loadValueTable(store, values, 0);
            for (int number = run.first; number <= run.last; ++number) {
                randomizeNumber(store, values, number, 0, choice.change, random);
            }
            continue;
        }
        for (int block = 0; block < gs::kBlockCount; ++block) {
            if (!choice.blocks[static_cast<std::size_t>(block)]) {
                continue;
            }
            gs::loadValueTable(store, values, block);
            for (int number = run.first; number <= run.last; ++number) {
                randomizeNumber(store, values, number, block, choice.change, random);
            }
        }
    }
    if (chosen(choice, RandomGroup::Tones)) {
        // The kits are settled after the draws, since Parts on one map may just have drawn
        // different ones.
        shareKits(store, choice);
        randomizeVoiceReserve(store, choice, random);
    }
}

} // namespace explore
