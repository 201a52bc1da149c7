/*
 * Converts between list positions and the bank and program bytes of a tone. Instruments are held
 * as runs, so both directions search one table with opposite arithmetic, while kits are found by
 * their index in a small array. A position outside its list gives no tone, but every tone gives
 * some position, so a round trip can change bytes that the lists don't hold.
 */
#include "tone_list.h"

namespace gs {
namespace {

// Consecutive list positions that hold consecutive programs of one bank.
struct ToneRun {
    int firstPosition;
    int count;
    std::uint8_t bank;
    std::uint8_t firstProgram;
};

// The runs join without gap or overlap and end at 189 + 128 = 317, which is kToneCount.
constexpr ToneRun kToneRuns[] = {
    {0, 128, 0, 0},   {128, 8, 1, 120}, {136, 1, 2, 120}, {137, 6, 2, 122}, {143, 1, 3, 122},
    {144, 4, 3, 124}, {148, 1, 4, 122}, {149, 3, 4, 124}, {152, 1, 5, 122}, {153, 3, 5, 124},
    {156, 1, 6, 125}, {157, 1, 7, 125}, {158, 3, 8, 4},   {161, 1, 8, 14},  {162, 2, 8, 16},
    {164, 1, 8, 19},  {165, 1, 8, 21},  {166, 5, 8, 24},  {171, 2, 8, 30},  {173, 2, 8, 38},
    {175, 1, 8, 48},  {176, 1, 8, 50},  {177, 3, 8, 61},  {180, 1, 8, 80},  {181, 1, 8, 107},
    {182, 4, 8, 115}, {186, 1, 8, 125}, {187, 1, 9, 125}, {188, 1, 16, 25}, {189, 128, 127, 0},
};

constexpr std::uint8_t kKitPrograms[kKitCount] = {0, 8, 16, 24, 25, 32, 40, 48, 56, 127};

} // namespace

std::optional<ToneBytes> positionToTone(int position, bool isRhythm) {
    if (isRhythm) {
        if (position < 0 || position >= kKitCount) {
            return std::nullopt;
        }
        return ToneBytes{0, kKitPrograms[position]};
    }
    // Position 138 falls in the run {137, 6, 2, 122}, giving bank 2 and program 122 + 138 - 137 =
    // 123.
    for (const ToneRun& run : kToneRuns) {
        if (position >= run.firstPosition && position < run.firstPosition + run.count) {
            return ToneBytes{run.bank, static_cast<std::uint8_t>(run.firstProgram + position -
                                                                 run.firstPosition)};
        }
    }
    return std::nullopt;
}

int toneToPosition(std::uint8_t bank, std::uint8_t program, bool isRhythm) {
    if (isRhythm) {
        for (int position = 0; position < kKitCount; ++position) {
            if (kKitPrograms[position] == program) {
                return position;
            }
        }
        return 0;
    }
    for (const ToneRun& run : kToneRuns) {
        if (run.bank == bank && program >= run.firstProgram &&
            program < run.firstProgram + run.count) {
            return run.firstPosition + program - run.firstProgram;
        }
    }
    // Bank 0 fills positions 0 to 127 in program order, so the capital tone's position is the
    // program itself.
    return program < 128 ? program : 0;
}

} // namespace gs
