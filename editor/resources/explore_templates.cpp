/*
 * Builds the constant dialog templates for mixing, morphing and randomizing, and hands them out as
 * named resource entries. The mixer's controls are computed at compile time by repeating one row
 * description for each Part, while the other two dialogs are written out by hand. Positions and
 * sizes are in dialog units. Controls with ID -1 are fixed captions or frames; the rest carry IDs
 * from the window headers, through which the window code reaches them.
 */
#include "explore_templates.h"

#include "explore/windows/mixer_window.h"
#include "explore/windows/morph_window.h"
#include "explore/windows/randomize_dialog.h"
#include "gs/param_numbers.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <array>
#include <iterator>

namespace resources {
namespace {

using explore::MixerColumn;
using explore::mixerControlId;

// The first strip starts below the headings, which end at 4 + 8 = 12. Each strip's tallest control
// is 10 high, so a pitch of 12 leaves a gap of 2.
constexpr short kRowTop = 16;
constexpr short kRowHeight = 12;
constexpr int kMixerHeaderCount = 5;
// Headings, then one control for each column of each Part, then the Close button: with 16 Parts
// and 9 columns, 5 + 144 + 1 = 150. kMixerColumnCount has to equal the number of rows in
// kStripColumns. Too small a count makes the builder index past the array, which stops
// compilation; too large a count leaves blank controls at the end.
constexpr std::size_t kMixerControlCount =
    kMixerHeaderCount + gs::kBlockCount * explore::kMixerColumnCount + 1;

// One column of the strip, with everything that is the same for all Parts. The ID and the vertical
// position are left out because they depend on the Part.
struct StripColumn {
    MixerColumn column;
    ControlKind kind;
    const char* text;
    short x;
    short cx;
    DWORD style;
};

// The headings repeat these x positions by hand, so moving a column means moving its heading too.
// The last column ends at 340 + 28 = 368, 4 short of the dialog's width of 372.
constexpr StripColumn kStripColumns[] = {
    {MixerColumn::Part, ControlKind::Static, "", 4, 14, SS_RIGHT},
    {MixerColumn::Tone, ControlKind::Static, "", 22, 88, SS_LEFT},
    {MixerColumn::Channel, ControlKind::Static, "", 112, 16, SS_LEFT},
    {MixerColumn::LevelBar, ControlKind::ScrollBar, "", 130, 80, SBS_HORZ | WS_TABSTOP},
    {MixerColumn::LevelValue, ControlKind::Static, "", 212, 14, SS_LEFT},
    {MixerColumn::PanBar, ControlKind::ScrollBar, "", 230, 60, SBS_HORZ | WS_TABSTOP},
    {MixerColumn::PanValue, ControlKind::Static, "", 292, 14, SS_LEFT},
    {MixerColumn::Mute, ControlKind::Button, "Mute", 310, 28, BS_AUTOCHECKBOX | WS_TABSTOP},
    {MixerColumn::Solo, ControlKind::Button, "Solo", 340, 28, BS_AUTOCHECKBOX | WS_TABSTOP},
};

// A strip a row, Parts 1 to 16 from the top.
constexpr std::array<DialogControl, kMixerControlCount> kMixerControls = [] {
    std::array<DialogControl, kMixerControlCount> controls{{
        {ControlKind::Static, -1, "Part", 4, 4, 14, 8, SS_RIGHT, nullptr},
        {ControlKind::Static, -1, "Tone", 22, 4, 88, 8, SS_LEFT, nullptr},
        {ControlKind::Static, -1, "Ch", 112, 4, 16, 8, SS_LEFT, nullptr},
        {ControlKind::Static, -1, "Level", 130, 4, 80, 8, SS_LEFT, nullptr},
        {ControlKind::Static, -1, "Pan", 230, 4, 60, 8, SS_LEFT, nullptr},
    }};
    // Filling goes on right after the headings; the order of the array is also the tab order, so
    // focus moves along a strip before dropping to the next one.
    std::size_t next = kMixerHeaderCount;
    for (int part = 1; part <= gs::kBlockCount; ++part) {
        // Part 1 lands at 16, Part 2 at 28 and Part 16 at 16 + 15 * 12 = 196.
        const auto y = static_cast<short>(kRowTop + (part - 1) * kRowHeight);
        for (const StripColumn& c : kStripColumns) {
            const bool text = c.kind == ControlKind::Static;
            // The ID is made from the block, not from the row, since rows run in Part order and
            // the two numberings are converted by partToBlock. Texts sit 1 lower and are 8 high
            // instead of 10, which centres them on the bars and check boxes beside them.
            controls[next++] = {c.kind,
                                mixerControlId(gs::partToBlock(part), c.column),
                                c.text,
                                c.x,
                                static_cast<short>(text ? y + 1 : y),
                                c.cx,
                                static_cast<short>(text ? 8 : 10),
                                c.style,
                                nullptr};
        }
    }
    // The loop leaves next on the one remaining slot. With 16 Parts the button's top is 16 + 192 +
    // 4 = 212, and its x of 161 centres a width of 50 in 372.
    controls[next] = {ControlKind::Button,
                      IDCANCEL,
                      "Close",
                      161,
                      kRowTop + gs::kBlockCount * kRowHeight + 4,
                      50,
                      14,
                      BS_PUSHBUTTON | WS_TABSTOP,
                      nullptr};
    return controls;
}();

// The height follows the number of Parts: 16 + 192 + 22 = 230, which leaves 4 below the Close
// button's bottom edge at 226.
constexpr DialogTemplate kMixer = {"Mixer",
                                   0,
                                   0,
                                   372,
                                   kRowTop + gs::kBlockCount* kRowHeight + 22,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   8,
                                   "MS Sans Serif",
                                   nullptr,
                                   nullptr,
                                   kMixerControls.data(),
                                   kMixerControls.size()};

// The name of B and the position start empty and have IDs of their own so that they can be filled
// in while the window is open. The bar ends at 14 + 180 = 194, just before its "B" caption at 198.
constexpr DialogControl kMorphControls[] = {
    {ControlKind::Static, -1, "A: the current patch", 4, 6, 160, 8, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "B:", 4, 21, 10, 8, SS_LEFT, nullptr},
    {ControlKind::Static, explore::kMorphBNameId, "", 16, 21, 150, 8, SS_LEFT, nullptr},
    {ControlKind::Button, explore::kMorphChooseBId, "&Choose B...", 176, 18, 60, 14,
     BS_PUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Static, -1, "A", 4, 39, 8, 8, SS_LEFT, nullptr},
    {ControlKind::ScrollBar, explore::kMorphBarId, "", 14, 38, 180, 10, SBS_HORZ | WS_TABSTOP,
     nullptr},
    {ControlKind::Static, -1, "B", 198, 39, 8, 8, SS_LEFT, nullptr},
    {ControlKind::Static, explore::kMorphPositionId, "", 210, 39, 28, 8, SS_LEFT, nullptr},
    {ControlKind::Button, explore::kMorphKeepId, "Keep", 64, 58, 50, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 126, 58, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kMorph = {"Morph",
                                   0,
                                   0,
                                   240,
                                   78,
                                   WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   8,
                                   "MS Sans Serif",
                                   nullptr,
                                   nullptr,
                                   kMorphControls,
                                   std::size(kMorphControls)};

// The six check boxes take consecutive IDs from here, in the order they are listed. Inserting or
// reordering one shifts what each offset from the first ID means.
constexpr int kGroup = explore::kRandomizeFirstGroupId;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// WS_GROUP marks where a group begins, and the group lasts until the next control that has it. The
// two radio buttons therefore clear each other without touching the check boxes, whose group ends
// at the scroll bar. The underlined letters A, S, T, L, E, V, O, H and R are all different, so a
// new label needs another one.
constexpr DialogControl kRandomizeControls[] = {
    {ControlKind::Button, -1, "Parts", 4, 4, 192, 26, BS_GROUPBOX, nullptr},
    {ControlKind::Button, explore::kRandomizeAllPartsId, "&All Parts", 10, 15, 80, 10,
     BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, nullptr},
    {ControlKind::Button, explore::kRandomizeSelectedPartId, "&Selected Part", 100, 15, 90, 10,
     BS_AUTORADIOBUTTON, nullptr},
    {ControlKind::Button, -1, "Values", 4, 34, 192, 50, BS_GROUPBOX, nullptr},
    {ControlKind::Button, kGroup + 0, "&Tones", 10, 45, 86, 10, kCheck | WS_GROUP, nullptr},
    {ControlKind::Button, kGroup + 1, "&Levels and Pans", 100, 45, 94, 10, kCheck, nullptr},
    {ControlKind::Button, kGroup + 2, "&Effect Sends", 10, 57, 86, 10, kCheck, nullptr},
    {ControlKind::Button, kGroup + 3, "&Vibrato/Filter/Envelope", 100, 57, 94, 10, kCheck, nullptr},
    {ControlKind::Button, kGroup + 4, "C&ontroller Matrices", 10, 69, 86, 10, kCheck, nullptr},
    {ControlKind::Button, kGroup + 5, "Reverb and C&horus", 100, 69, 94, 10, kCheck, nullptr},
    {ControlKind::Static, -1, "How far", 4, 93, 30, 8, SS_LEFT, nullptr},
    {ControlKind::ScrollBar, explore::kRandomizeChangeBarId, "", 36, 92, 124, 10,
     SBS_HORZ | WS_TABSTOP | WS_GROUP, nullptr},
    {ControlKind::Static, explore::kRandomizeChangeLabelId, "", 164, 93, 30, 8, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "Nudge", 36, 104, 40, 8, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "Random", 120, 104, 40, 8, SS_RIGHT, nullptr},
    {ControlKind::Button, explore::kRandomizePressId, "&Randomize", 44, 118, 52, 14,
     BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Close", 104, 118, 52, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kRandomize = {"Randomize",
                                       0,
                                       0,
                                       200,
                                       138,
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                       8,
                                       "MS Sans Serif",
                                       nullptr,
                                       nullptr,
                                       kRandomizeControls,
                                       std::size(kRandomizeControls)};

} // namespace

// The entries point at the constants above, which live as long as the program, so the returned
// vector may be copied or dropped freely. The sizes cover only the template structures, not the
// control arrays they point to.
std::vector<ResourceEntry> exploreDialogEntries() {
    return {
        {ResourceKind::Dialog, 0, "Mixer", &kMixer, sizeof kMixer},
        {ResourceKind::Dialog, 0, "Morph", &kMorph, sizeof kMorph},
        {ResourceKind::Dialog, 0, "Randomize", &kRandomize, sizeof kRandomize},
    };
}

} // namespace resources
