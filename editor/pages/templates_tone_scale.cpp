// The Tone/Rhythm / Voice Reserve page and the Scale Tuning / Rx Flags page.
#include "gs/list_texts.h"
#include "gs/param_numbers.h"
#include "page_templates.h"
#include "part_type_buttons.h"
#include "template_parts.h"

namespace pages {
namespace {

using namespace layout;

// One column per Part, in Part number order, grouped by four.
constexpr int kColumnX[gs::kBlockCount] = {76,  88,  100, 112, 130, 142, 154, 166,
                                           184, 196, 208, 220, 238, 250, 262, 274};
constexpr const char* kPartHeadings[gs::kBlockCount] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
// Indexed by Part type, like gs::kPartTypeTexts; the row captions and the buttons both use it.
constexpr int kPartTypeRowY[3] = {34, 46, 58};
constexpr int kColumnControlCount = 1 + 3 + 2;

constexpr auto makeToneRhythm() {
    // The 8 fixed entries are two group boxes, the "Part" heading, three row captions and two
    // scale texts. Each column adds a heading, three buttons, a bar and its label.
    ControlTable<8 + gs::kBlockCount * kColumnControlCount> table;
    table.add(groupBox("Part Type", 3, 25, 286, 51));
    table.add(groupBox("Voice Reserve", 3, 76, 286, 93));
    table.add(text("Part", 167, 4, 23, 8, SS_CENTER));
    for (int t = 0; t < 3; ++t) {
        // Up to the first column of buttons, so the text fits the platform's face.
        table.add(text(gs::kPartTypeTexts[t], 15, kPartTypeRowY[t] + 3, 61, 8, SS_LEFT));
    }
    table.add(text("24", 60, 86, 11, 8, SS_RIGHT));
    table.add(text("0", 62, 143, 9, 8, SS_RIGHT));
    for (int part = 1; part <= gs::kBlockCount; ++part) {
        // Position and heading follow the Part, while button identifiers and parameter numbers
        // follow the block. Mixing the two would attach a column to another Part's data.
        const int block = gs::partToBlock(part);
        const int x = kColumnX[part - 1];
        const int headingX = part == 10 ? x : x - 2;
        table.add(text(kPartHeadings[part - 1], headingX, 15, 8, 8, SS_RIGHT));
        for (int t = 0; t < 3; ++t) {
            // WS_GROUP on the first button makes the three of a column one group for the arrow
            // keys, and the next column's first button ends it. WS_TABSTOP lets Tab stop there.
            const DWORD firstOfColumn = t == 0 ? WS_GROUP | WS_TABSTOP : 0;
            // BS_RADIOBUTTON does not check itself on a click; partTypeClicked on the page sets
            // the mark.
            table.add(DialogControl{ControlKind::Button, partTypeButtonId(block, t), "",
                                    static_cast<short>(x), static_cast<short>(kPartTypeRowY[t]), 9,
                                    12, BS_RADIOBUTTON | firstOfColumn, nullptr});
        }
        const int number = gs::kParamVoiceReserve + block;
        table.add(bar(number, x, 87, 9, 64, SBS_VERT));
        table.add(labelledText(gs::valueLabelId(number), x, 157, 8, 8, SS_RIGHT));
    }
    return table;
}

constexpr int kReceiveSwitchFirst = 53;
constexpr const char* kNoteNames[gs::kScaleNoteCount] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};

constexpr auto makeScaleReceive() {
    // Two group boxes, 16 check boxes, a bar, value label and note name for each note, and two
    // scale texts.
    ControlTable<2 + 16 + 3 * gs::kScaleNoteCount + 2> table;
    table.add(groupBox("Receive Flags", 3, 10, 97, 194));
    for (int k = 0; k < 16; ++k) {
        // The switches take numbers 53 to 68. The last one starts at 23 + 11 * 15 = 188 and ends
        // at 199, inside the box that ends at 204. BS_CHECKBOX leaves changing the mark to the
        // program.
        table.add(DialogControl{ControlKind::Button, gs::controlId(kReceiveSwitchFirst + k),
                                gs::kReceiveSwitchTexts[k], 6, static_cast<short>(23 + 11 * k), 90,
                                11, BS_CHECKBOX | BS_LEFTTEXT | WS_TABSTOP, nullptr});
    }
    table.add(groupBox("Scale Tuning", 104, 98, 207, 106));
    for (int k = 0; k < gs::kScaleNoteCount; ++k) {
        const int number = gs::kParamScaleTuning + k;
        // Bars are 9 wide and the texts below them 14, so the texts start 2 units further left to
        // stay centred: 117 against 119 for the first note.
        table.add(bar(number, 119 + 16 * k, 110, 9, 64, SBS_VERT));
        table.add(labelledText(gs::valueLabelId(number), 117 + 16 * k, 179, 14, 8, SS_CENTER));
        table.add(text(kNoteNames[k], 117 + 16 * k, 194, 14, 8, SS_CENTER));
    }
    table.add(text("63", 107, 109, 10, 8, SS_RIGHT));
    table.add(text("-64", 104, 166, 14, 8, SS_RIGHT));
    return table;
}

constexpr auto kToneRhythm = makeToneRhythm();
constexpr auto kScaleReceive = makeScaleReceive();

static_assert(kToneRhythm.count == kToneRhythm.controls.size());
static_assert(kScaleReceive.count == kScaleReceive.controls.size());

} // namespace

const std::span<const DialogControl> kToneRhythmControls = kToneRhythm.controls;
const std::span<const DialogControl> kScaleReceiveControls = kScaleReceive.controls;

} // namespace pages
