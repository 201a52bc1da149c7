/*
 * Lets the user randomize the current patch from a modal dialog. The chosen Parts, groups and
 * amount of change live in the shared explore state rather than in the dialog, so they carry over
 * to the next opening: the controls are filled from that state, the scroll bar writes to it at
 * once, and the check boxes and radio buttons are read back on a press or on Cancel. A press
 * compares the patch before and after, and only if something differs marks it dirty, notes one
 * undo step and sends the result to the module.
 */
#include "explore/windows/randomize_dialog.h"

#include "explore/sounds/patch_changes.h"
#include "explore/windows/explore_state.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "pages/patch_send.h"
#include "pages/send_progress.h"
#include "pages/undo_steps.h"
#include "platform/controls.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace explore {
namespace {

constexpr int kPageStep = 10;

RandomizeState& randomize() {
    return exploreState().randomize;
}

// The generator is made on first use and then kept, so later presses continue one sequence instead
// of starting again. With ZANDOR_RANDOM_SEED set to a decimal number the sequence can be repeated;
// text that is not a number gives the seed 0.
std::mt19937& randomSource() {
    if (!randomize().random) {
        const char* seed = std::getenv("ZANDOR_RANDOM_SEED");
        randomize().random.emplace(seed != nullptr ? static_cast<std::mt19937::result_type>(
                                                         std::strtoul(seed, nullptr, 10))
                                                   : std::random_device{}());
    }
    return *randomize().random;
}

// Moves the thumb and rewrites the label from the stored value. A scroll bar control does not keep
// its new position by itself, so this has to follow a change of the value.
void showChange(HWND dialog) {
    SetScrollPos(GetDlgItem(dialog, kRandomizeChangeBarId), SB_CTL, randomize().choice.change,
                 TRUE);
    SetDlgItemText(dialog, kRandomizeChangeLabelId,
                   (std::to_string(randomize().choice.change) + " %").c_str());
}

// The amount of change is not read here, because the scroll handler has already stored it.
void readChoice(HWND dialog) {
    randomize().allParts = IsDlgButtonChecked(dialog, kRandomizeAllPartsId) == BST_CHECKED;
    for (int g = 0; g < kRandomGroupCount; ++g) {
        randomize().choice.groups[static_cast<std::size_t>(g)] =
            IsDlgButtonChecked(dialog, kRandomizeFirstGroupId + g) == BST_CHECKED;
    }
}

void initRandomize(HWND dialog) {
    CheckRadioButton(dialog, kRandomizeAllPartsId, kRandomizeSelectedPartId,
                     randomize().allParts ? kRandomizeAllPartsId : kRandomizeSelectedPartId);
    for (int g = 0; g < kRandomGroupCount; ++g) {
        CheckDlgButton(dialog, kRandomizeFirstGroupId + g,
                       randomize().choice.groups[static_cast<std::size_t>(g)] ? BST_CHECKED
                                                                              : BST_UNCHECKED);
    }
    // The range has to be set before showChange sets the position, since a position outside the
    // current range is cut to fit it.
    SetScrollRange(GetDlgItem(dialog, kRandomizeChangeBarId), SB_CTL, kLeastChange, kMostChange,
                   FALSE);
    showChange(dialog);
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
}

// The result may lie outside the allowed range: a page left from 5 gives -5. The caller clamps it,
// so a new caller must do the same. Codes not listed, such as the end of a scroll, leave the value
// as it is.
int changeAfterScroll(WORD code, int thumb) {
    const int change = randomize().choice.change;
    switch (code) {
    case SB_LINELEFT:
        return change - 1;
    case SB_LINERIGHT:
        return change + 1;
    case SB_PAGELEFT:
        return change - kPageStep;
    case SB_PAGERIGHT:
        return change + kPageStep;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    case SB_LEFT:
        return kLeastChange;
    case SB_RIGHT:
        return kMostChange;
    default:
        return change;
    }
}

// Few changes go out one by one; more than a whole-patch send would take go out whole.
void sendRandomized(const gs::PatchStore& before) {
    gs::PatchStore& patch = frame::patchState().patchStore;
    const auto changes = static_cast<int>(entriesToSend(before, patch).size());
    // Without a MIDI output the number of changes does not matter: this branch then only refreshes
    // the display. A count equal to the whole-patch message count still goes out one by one.
    if (frame::patchState().patchMidi == nullptr ||
        changes <= pages::wholePatchMessageCount(frame::frameState().packedSend)) {
        if (frame::patchState().patchMidi != nullptr) {
            sendChanges(before, patch, *frame::patchState().patchMidi);
        }
        pages::showRestoredPatch(false);
        return;
    }
    pages::showRestoredPatch(true);
}

} // namespace

bool randomizeOnce() {
    // Works on a copy, so the blocks filled in below hold for this press only and the stored
    // choice stays as the user left it.
    RandomizeChoice choice = randomize().choice;
    if (std::ranges::none_of(choice.groups, [](bool g) { return g; })) {
        return false;
    }
    if (randomize().allParts) {
        choice.blocks.fill(true);
    } else {
        // Clears the blocks first, so that the selected Part's block is the only one set.
        choice.blocks = {};
        choice.blocks[static_cast<std::size_t>(frame::patchState().curPartBlock)] = true;
    }
    // The old patch is kept whole because the changes are found by comparison, once to see whether
    // there are any and again to send them.
    const gs::PatchStore before = frame::patchState().patchStore;
    randomizePatch(frame::patchState().patchStore, choice, randomSource());
    // Random values can equal the old ones. Such a press leaves the dirty flag and the undo steps
    // alone and sends nothing, yet counts as done because a group was chosen.
    if (entriesToSend(before, frame::patchState().patchStore).empty()) {
        return true;
    }
    frame::patchState().patchDirty = true;
    // One step over all parameters, so that a single undo takes back the whole press.
    pages::noteParameterStep(gs::kAllParams, 0, false);
    sendRandomized(before);
    return true;
}

LRESULT randomizeCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(frame::frameState().hInstApp, "Randomize", window, FPRANDOMIZE);
    return 1;
}

extern "C" BOOL FPRANDOMIZE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initRandomize(dialog);
        return TRUE;
    case WM_HSCROLL:
        // The scroll code is taken from wParam and the thumb position from the low word of lParam,
        // read as a signed 16-bit number.
        randomize().choice.change = std::clamp(
            changeAfterScroll(static_cast<WORD>(wParam), static_cast<short>(LOWORD(lParam))),
            kLeastChange, kMostChange);
        showChange(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        // The dialog stays open after a press, so the user can go on randomizing from the result.
        case kRandomizePressId:
            readChoice(dialog);
            randomizeOnce();
            return TRUE;
        // Cancel closes the dialog but keeps the ticked choices for the next opening; it does not
        // take back earlier presses.
        case IDCANCEL:
            readChoice(dialog);
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

} // namespace explore
