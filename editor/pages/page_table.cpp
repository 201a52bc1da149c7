/*
 * Holds the fixed description of the editor pages and finds a row by its command. The number lists
 * are built at compile time, and each row only views its list, so the lists need static storage.
 * The same numbers index the value table and the range table, which is why a wrong entry would tie
 * a control to another parameter. A compile-time check at the end rejects numbers that have no
 * control.
 */
#include "page_table.h"

#include "frame/base/command_ids.h"
#include "gs/param_ranges.h"

#include <array>

namespace pages {
namespace {

constexpr int kMasterNumbers[] = {1, 2, 3, 4, 5};
constexpr int kRevChoNumbers[] = {30, 31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45};
// Some numbers, such as 50, 52, 75 and 76, also stand in the Basic2 list; both pages then edit the
// same value.
constexpr int kBasic1Numbers[] = {50, 74, 77, 82, 83, 72, 73, 52, 78, 79, 123, 116, 75, 76};
constexpr int kBasic2Numbers[] = {50, 69, 70, 84, 85, 91, 86, 52, 87, 88, 89, 90, 75, 76};
constexpr int kToneRhythmNumbers[] = {12, 13, 14, 15, 16, 17, 18, 19,
                                      20, 11, 21, 22, 23, 24, 25, 26};

// Consecutive numbers from First: runOf<112, 22> gives 112 to 133, and runOf<134, 22> goes on from
// 134 to 155.
template <int First, int Count> constexpr std::array<int, Count> runOf() {
    std::array<int, Count> numbers{};
    for (int i = 0; i < Count; ++i) {
        numbers[i] = First + i;
    }
    return numbers;
}

// Two separate runs, 53 to 68 and then 100 to 111, together fill the 28 places.
constexpr std::array<int, 28> makeScaleReceiveNumbers() {
    std::array<int, 28> numbers{};
    for (int i = 0; i < 16; ++i) {
        numbers[i] = 53 + i;
    }
    for (int i = 0; i < 12; ++i) {
        numbers[16 + i] = 100 + i;
    }
    return numbers;
}

// Two groups of twelve, each a single number followed by a run of eleven: 80 with 156 to 166, then
// 81 with 167 to 177.
constexpr std::array<int, 24> makeControllerNumbers() {
    std::array<int, 24> numbers{};
    numbers[0] = 80;
    for (int i = 0; i < 11; ++i) {
        numbers[1 + i] = 156 + i;
    }
    numbers[12] = 81;
    for (int i = 0; i < 11; ++i) {
        numbers[13 + i] = 167 + i;
    }
    return numbers;
}

constexpr auto kScaleReceiveNumbers = makeScaleReceiveNumbers();
constexpr auto kModBendNumbers = runOf<112, 22>();
constexpr auto kAftertouchNumbers = runOf<134, 22>();
constexpr auto kControllerNumbers = makeControllerNumbers();

constexpr PageRow kRows[] = {
    {cmd::kPageMaster, "Master", "Master Settings", PageProcedure::Edit, kMasterNumbers},
    {cmd::kPageReverbChorus, "RevCho", "Reverb Settings                       Chorus Settings",
     PageProcedure::Edit, kRevChoNumbers},
    {cmd::kPageBasic1, "Basic1", "Basic Part Settings #1", PageProcedure::Edit, kBasic1Numbers},
    {cmd::kPageBasic2, "Basic2", "Basic Part Settings #2", PageProcedure::Edit, kBasic2Numbers},
    {cmd::kPageToneRhythm, "ToneRhythmVoiceReserve", "Tone/Rhythm / Voice Reserve",
     PageProcedure::ToneRhythm, kToneRhythmNumbers},
    {cmd::kPageScaleReceive, "ScaleTuningReceiveFlags", "Scale Tuning / Rx Flags",
     PageProcedure::ScaleReceive, kScaleReceiveNumbers},
    {cmd::kPageModBend, "ModBend", "Modulation / Pitch Bend", PageProcedure::Edit, kModBendNumbers},
    {cmd::kPageAftertouch, "Aftertouch", "Channel Aftertouch / Polyphonic Aftertouch",
     PageProcedure::Edit, kAftertouchNumbers},
    {cmd::kPageControllers, "Controllers", "Continuous Controllers 1 and 2", PageProcedure::Edit,
     kControllerNumbers},
};

// Every number a page shows is a parameter the map gives a control.
constexpr bool everyNumberHasAControl() {
    for (const PageRow& row : kRows) {
        for (int number : row.numbers) {
            if (gs::controlKindOf(number) == gs::ControlKind::NoControl) {
                return false;
            }
        }
    }
    return true;
}
// A number without a control stops the build here instead of leaving a page with a value it cannot
// show.
static_assert(everyNumberHasAControl());

} // namespace

const std::span<const PageRow> kPageTable = kRows;

// The pointer leads into the static table, so it stays valid and callers must not free it.
const PageRow* pageRow(WORD command) {
    for (const PageRow& row : kPageTable) {
        if (row.command == command) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace pages
