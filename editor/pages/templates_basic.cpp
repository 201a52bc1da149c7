// Master, Reverb/Chorus and the two Basic Part Settings pages.
#include "page_templates.h"
#include "template_parts.h"

namespace pages {
namespace {

using namespace layout;

// Rows stand 40 units apart, and in each the last two positions lie 13 units below the first
// three. barRowControls turns one row into five controls, hence the factor 5 in the table sizes
// below.
constexpr BarRow kMasterRows[] = {
    {1, "Tuning", {5, 10}, 45, {90, 10}, {118, 10}, 93, {118, 23}, {192, 23}},
    {2, "Volume", {5, 50}, 43, {90, 50}, {118, 50}, 93, {118, 63}, {192, 63}},
    {3, "Key Shift", {5, 90}, 48, {90, 90}, {118, 90}, 93, {118, 103}, {192, 103}},
    {4, "Master Pan", {5, 130}, 43, {90, 130}, {118, 130}, 93, {118, 143}, {192, 143}},
    {5, "LGC Controller Number", {5, 170}, 84, {90, 170}, {118, 170}, 93, {118, 183}, {192, 183}},
};

// The left and right halves of the wide pages share their columns.
constexpr BarRow left(int number, const char* label, int y, int labelWidth) {
    // For y = 35 the upper positions are (5, 35), (57, 35) and (80, 35), the lower ones (80, 45)
    // and (144, 45).
    return {number, label, {5, y}, labelWidth, {57, y}, {80, y}, 83, {80, y + 10}, {144, y + 10}};
}
// Same layout as left(), shifted by 190 units: 5, 57, 80 and 144 become 195, 247, 270 and 334.
// Change both together to keep the halves aligned.
constexpr BarRow right(int number, const char* label, int y, int labelWidth) {
    return {number,   label, {195, y},      labelWidth,   {247, y},
            {270, y}, 83,    {270, y + 10}, {334, y + 10}};
}

constexpr ListRow kReverbMacro = {30, "Reverb Macro", {5, 10}, 70, {68, 8}, 96, 77};
constexpr ListRow kChorusMacro = {38, "Chorus Macro", {195, 10}, 70, {255, 8}, 99, 77};
// The six left rows must stay first, because makeRevCho splits the array at index 6.
constexpr BarRow kRevChoRows[] = {
    left(31, "Character", 35, 43),       left(32, "Pre-LPF", 60, 43),
    left(33, "Level", 85, 43),           left(34, "Time", 110, 43),
    left(35, "Delay Feedback", 135, 72), left(36, "Rev->Cho Send", 160, 70),
    right(39, "Pre-LPF", 35, 43),        right(40, "Level", 60, 43),
    right(41, "Feedback", 85, 43),       right(42, "Delay", 110, 43),
    right(43, "Rate", 135, 43),          right(44, "Depth", 160, 43),
    right(45, "Cho->Rev Send", 185, 70),
};

constexpr ListRow kInstrument = {50, "Instrument", {5, 10}, 70, {55, 8}, 109, 191};
constexpr ListRow kMidiChannel = {52, "MIDI Channel", {195, 10}, 70, {255, 8}, 99, 150};

// Numbers 123 and 116 also belong to the matrix pages: matrixNumber(1, 0) is 112 + 11 = 123 and
// matrixNumber(0, 4) is 112 + 4 = 116.
constexpr BarRow kBasic1Rows[] = {
    left(74, "Part Level", 37, 43),    left(77, "Part Panpot", 64, 43),
    left(82, "Chorus Send", 91, 43),   left(83, "Reverb Send", 118, 43),
    left(72, "Key Shift", 145, 72),    left(73, "Pitch Fine Tune", 172, 72),
    right(78, "KeyRange Lo", 37, 72),  right(79, "KeyRange Hi", 64, 72),
    right(123, "Pitch Bend", 91, 43),  right(116, "Mod Depth", 118, 43),
    right(75, "Vel S Depth", 145, 43), right(76, "Vel S Offset", 172, 43),
};

constexpr ListRow kMonoPoly = {69, "Mono/Poly", {5, 37}, 43, {105, 36}, 59, 30};
constexpr ListRow kAssignMode = {70, "Assign Mode", {5, 64}, 43, {85, 64}, 79, 36};
// The left bars start at y = 91 because kMonoPoly and kAssignMode take the lines at 37 and 64.
constexpr BarRow kBasic2Rows[] = {
    left(84, "Vibrato Rate", 91, 43),   left(85, "Vibrato Depth", 118, 72),
    left(91, "Vibrato Delay", 145, 72), left(86, "Cutoff Freq", 172, 72),
    right(87, "Resonance", 37, 43),     right(88, "Attack Time", 64, 43),
    right(89, "Decay Time", 91, 43),    right(90, "Release Time", 118, 72),
    right(75, "Vel S Depth", 145, 43),  right(76, "Vel S Offset", 172, 43),
};

constexpr auto makeMaster() {
    ControlTable<std::size(kMasterRows) * 5> table;
    for (const BarRow& row : kMasterRows) {
        table.add(barRowControls(row));
    }
    return table;
}

constexpr auto makeRevCho() {
    // One group box, two controls for each of two lists and five for each of 13 bars: 1 + 4 + 65 =
    // 70 entries.
    ControlTable<1 + 2 * 2 + std::size(kRevChoRows) * 5> table;
    // The line between the halves is an empty group box one unit wide.
    table.add(groupBox("", 181, 0, 1, 202));
    table.add(listRowControls(kReverbMacro));
    for (int i = 0; i < 6; ++i) {
        table.add(barRowControls(kRevChoRows[i]));
    }
    table.add(listRowControls(kChorusMacro));
    for (std::size_t i = 6; i < std::size(kRevChoRows); ++i) {
        table.add(barRowControls(kRevChoRows[i]));
    }
    return table;
}

// The list rows come first in each half, then the bars of that half.
template <std::size_t Rows, std::size_t Lists>
constexpr auto makeBasic(const BarRow (&rows)[Rows], const ListRow (&leftLists)[Lists],
                         int leftBarCount) {
    // The + 1 is kMidiChannel. The first page needs (1 + 1) * 2 + 12 * 5 = 64 entries, the second
    // (3 + 1) * 2 + 10 * 5 = 58.
    ControlTable<(Lists + 1) * 2 + Rows * 5> table;
    for (const ListRow& list : leftLists) {
        table.add(listRowControls(list));
    }
    // leftBarCount has to equal the number of left() rows at the head of the array. A different
    // count up to Rows still adds every bar, so the static_asserts would pass, but kMidiChannel
    // would land at another place in the order.
    for (int i = 0; i < leftBarCount; ++i) {
        table.add(barRowControls(rows[i]));
    }
    table.add(listRowControls(kMidiChannel));
    for (std::size_t i = leftBarCount; i < Rows; ++i) {
        table.add(barRowControls(rows[i]));
    }
    return table;
}

constexpr ListRow kBasic1Lists[] = {kInstrument};
constexpr ListRow kBasic2Lists[] = {kInstrument, kMonoPoly, kAssignMode};

constexpr auto kMaster = makeMaster();
constexpr auto kRevCho = makeRevCho();
constexpr auto kBasic1 = makeBasic(kBasic1Rows, kBasic1Lists, 6);
constexpr auto kBasic2 = makeBasic(kBasic2Rows, kBasic2Lists, 4);

// The spans below cover the whole array, not just the first count entries, so a table sized larger
// than its contents must stop the build.
static_assert(kMaster.count == kMaster.controls.size());
static_assert(kRevCho.count == kRevCho.controls.size());
static_assert(kBasic1.count == kBasic1.controls.size());
static_assert(kBasic2.count == kBasic2.controls.size());

} // namespace

const std::span<const DialogControl> kMasterControls = kMaster.controls;
const std::span<const DialogControl> kRevChoControls = kRevCho.controls;
const std::span<const DialogControl> kBasic1Controls = kBasic1.controls;
const std::span<const DialogControl> kBasic2Controls = kBasic2.controls;

} // namespace pages
