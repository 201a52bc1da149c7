/*
 * Mixes two patches into a third at a position between them. blendPatches copies the nearer patch
 * as the result; blendNumbers then goes through a range of parameter numbers, works out the
 * in-between value of each bar and encodes it into that copy where it differs. Whatever is not
 * blended stays as in the copied patch.
 */
#include "morph_blend.h"

#include "gs/param_ranges.h"
#include "gs/value_table.h"

#include <algorithm>

namespace explore {
namespace {

bool isNumeric(int number) {
    const gs::ControlKind kind = gs::kParamRanges[static_cast<std::size_t>(number)].kind;
    return kind == gs::ControlKind::HorizontalBar || kind == gs::ControlKind::VerticalBar;
}

bool isVoiceReserve(int number) {
    return number >= gs::kParamVoiceReserve &&
           number < gs::kParamVoiceReserve + gs::kVoiceReserveCount;
}

// C++ division rounds towards zero, so negative values are handled apart: -150 by 100 gives -((150
// + 99) / 100) = -2, where plain division gives -1. The divisor has to be positive.
int floorDivide(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Rounded to the nearest. The voice reserve rounds down instead, so that the Parts together
// never ask for more voices than both ends do.
int between(int from, int to, int position, bool roundDown) {
    // From 10 to 21 at position 50 the span is 550: to the nearest, (550 + 50) / 100 adds 6 and
    // gives 16; rounded down, 550 / 100 adds 5 and gives 15.
    const int span = (to - from) * position;
    return from + floorDivide(roundDown ? span : span + kMorphSteps / 2, kMorphSteps);
}

void blendNumbers(const gs::PatchStore& a, const gs::PatchStore& b, gs::PatchStore& result,
                  int position, int firstNumber, int lastNumber, int block) {
    gs::PatchStore left = a;
    gs::PatchStore right = b;
    gs::ValueTable from{};
    gs::ValueTable to{};
    gs::ValueTable out{};
    gs::loadValueTable(left, from, block);
    gs::loadValueTable(right, to, block);
    gs::loadValueTable(result, out, block);
    for (int number = firstNumber; number <= lastNumber; ++number) {
        const auto n = static_cast<std::size_t>(number);
        if (!isNumeric(number) || from[n] == to[n]) {
            continue;
        }
        const gs::ParamRange& range = gs::kParamRanges[n];
        const int value =
            std::clamp(between(from[n], to[n], position, isVoiceReserve(number)),
                       static_cast<int>(range.minimum), static_cast<int>(range.maximum));
        // A value equal to the one in the copied patch is not encoded again, so its bytes stay as
        // they are.
        if (value != out[n]) {
            out[n] = static_cast<std::int16_t>(value);
            gs::encodeValue(result, out, number, block, "");
        }
    }
}

} // namespace

gs::PatchStore blendPatches(const gs::PatchStore& a, const gs::PatchStore& b, int position) {
    position = std::clamp(position, 0, kMorphSteps);
    gs::PatchStore result = position * 2 < kMorphSteps ? a : b;
    // The numbers below kFirstPartParam are blended once, with block 0; those from it on are
    // blended once per block.
    blendNumbers(a, b, result, position, 1, gs::kFirstPartParam - 1, 0);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        blendNumbers(a, b, result, position, gs::kFirstPartParam, gs::kRangeRowCount - 1, block);
    }
    return result;
}

} // namespace explore
