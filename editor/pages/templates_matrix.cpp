// The three controller-matrix pages: two groups of eleven vertical bars, one controller
// source each.
#include "page_templates.h"
#include "template_parts.h"

namespace pages {
namespace {

using namespace layout;

constexpr int kDestinationCount = 11;
// The gaps follow the headings in addGroup: 56 stands under "Pitch", 96 and 118 under "TVF", and
// two runs of four bars, 16 units apart, under the last two headings.
constexpr int kDestinationX[kDestinationCount] = {56,  96,  118, 142, 158, 174,
                                                  190, 214, 230, 246, 262};
constexpr int kMatrixBarWidth = 9;
constexpr int kMatrixBarHeight = 58;
constexpr int kMatrixLabelWidth = 12;
constexpr int kGroupStep = 100;
// Three digits of the platform's face need a little more than 11 units; the right-aligned
// "127" texts keep their right edge and grow to the left.
constexpr int kDigitRoom = 3;

// Each source owns eleven consecutive numbers, so sources 0 to 5 fill 112 to 177 without a gap.
// Source 5 with destination 10 gives 112 + 55 + 10 = 177.
constexpr int matrixNumber(int source, int destination) {
    return 112 + 11 * source + destination;
}

// One group box, a bar and a value label per destination, and eleven fixed texts: 1 + 22 + 11 =
// 34. A text added to addGroup has to be counted here too.
constexpr int kGroupControlCount = 1 + 2 * kDestinationCount + 11;
constexpr int kControllerNumberControlCount = 5;

// `top` is 0 for the upper group and 100 for the lower one.
template <std::size_t N>
constexpr void addGroup(ControlTable<N>& table, const char* title, int source, int top) {
    table.add(groupBox(title, 3, top, 284, 98));
    // This scale belongs to the first bar alone; the 127 to 0 scale beside it serves the ten bars
    // from x = 96 on.
    table.add(text("24", 42, top + 25, 11, 8, SS_RIGHT));
    table.add(text("-24", 42, top + 76, 11, 8, SS_RIGHT));
    // Starts at 81 and is 14 wide, so it ends at 95, just before the bar at 96.
    table.add(text("127", 84 - kDigitRoom, top + 25, 11 + kDigitRoom, 8, SS_RIGHT));
    table.add(text("0", 84, top + 76, 9, 8, SS_RIGHT));
    table.add(text("Pitch", 40, top + 15, 40, 8, SS_CENTER));
    table.add(text("TVF", 76, top + 7, 50, 8, SS_CENTER));
    table.add(text("Cut    Ampl", 87, top + 15, 50, 8, SS_CENTER));
    table.add(text("LF01", 147, top + 7, 50, 8, SS_CENTER));
    table.add(text("LF02", 219, top + 7, 50, 8, SS_CENTER));
    table.add(text("RC   PD  TVF TVA", 137, top + 15, 70, 8, SS_CENTER));
    table.add(text("RC   PD  TVF TVA", 209, top + 15, 70, 8, SS_CENTER));
    for (int d = 0; d < kDestinationCount; ++d) {
        const int number = matrixNumber(source, d);
        table.add(
            bar(number, kDestinationX[d], top + 25, kMatrixBarWidth, kMatrixBarHeight, SBS_VERT));
        // The label's identifier is derived from the bar's number, which ties the two together.
        table.add(labelledText(gs::valueLabelId(number), kDestinationX[d], top + 87,
                               kMatrixLabelWidth, 8, SS_CENTER));
    }
}

template <std::size_t N>
constexpr void addControllerNumber(ControlTable<N>& table, int number, int top) {
    // Stands at x = 18, left of the group's own scale at 42, so it fits into the box that addGroup
    // has drawn.
    table.add(bar(number, 18, top + 25, kMatrixBarWidth, kMatrixBarHeight, SBS_VERT));
    table.add(
        labelledText(gs::valueLabelId(number), 18, top + 87, kMatrixLabelWidth, 8, SS_CENTER));
    table.add(text("#", 13, top + 15, 20, 8, SS_CENTER));
    table.add(text("127", 6 - kDigitRoom, top + 25, 11 + kDigitRoom, 8, SS_RIGHT));
    table.add(text("0", 6, top + 76, 9, 8, SS_RIGHT));
}

// The lower group takes the next source, so firstSource 2 gives numbers 134 to 144 above and 145
// to 155 below.
constexpr auto makeMatrixPage(const char* upper, const char* lower, int firstSource) {
    ControlTable<2 * kGroupControlCount> table;
    addGroup(table, upper, firstSource, 0);
    addGroup(table, lower, firstSource + 1, kGroupStep);
    return table;
}

constexpr auto makeControllers() {
    ControlTable<2 * (kGroupControlCount + kControllerNumberControlCount)> table;
    addGroup(table, "CC1", 4, 0);
    addControllerNumber(table, 80, 0);
    addGroup(table, "CC2", 5, kGroupStep);
    addControllerNumber(table, 81, kGroupStep);
    return table;
}

constexpr auto kModBend = makeMatrixPage("Mod", "Bend", 0);
constexpr auto kAftertouch = makeMatrixPage("Channel Aftertouch", "Polyphonic Aftertouch", 2);
constexpr auto kControllers = makeControllers();

// kAftertouch comes from the same function and adds the same controls as kModBend, so this check
// covers both.
static_assert(kModBend.count == kModBend.controls.size());
static_assert(kControllers.count == kControllers.controls.size());

} // namespace

const std::span<const DialogControl> kModBendControls = kModBend.controls;
const std::span<const DialogControl> kAftertouchControls = kAftertouch.controls;
const std::span<const DialogControl> kControllersControls = kControllers.controls;

} // namespace pages
