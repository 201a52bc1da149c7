/*
 * Runs the Mixer dialog, whose strips show and edit the patch's levels and pans and mute or solo
 * its Parts. Opening it puts a MutingTransmission in place of the patch's transmission, and
 * destroying it puts the module's own back. Scroll messages become edits through the patch's
 * commit, while clicks on Mute and Solo change flags that applyHeard turns into silence or sound.
 * Control ids carry the block and the column, so a single handler serves all the strips. The
 * strips are always redrawn from the patch, not from what the bars were told.
 */
#include "explore/windows/mixer_window.h"

#include "explore/windows/explore_state.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/param_ranges.h"
#include "gs/tone_list.h"
#include "gs/value_table.h"
#include "midi/binding/short_message.h"
#include "pages/commit.h"
#include "pages/patch_send.h"
#include "pages/undo_steps.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <string>

namespace explore {
namespace {

constexpr int kParamPartLevel = 74;
constexpr int kParamPan = 77;
constexpr BYTE kControlChange = 0xB0;
constexpr BYTE kAllSoundOff = 0x78;
constexpr BYTE kAllNotesOff = 0x7B;
// Receive channels count from 0, so 0 to 15 are real channels and 16 means off.
constexpr BYTE kChannelOff = 16;
constexpr int kPageStep = 10;

MixerState& mixer() {
    return exploreState().mixer;
}

// Decodes into a table of its own, so the patch's shared valueTable keeps the Part that the open
// page works on.
gs::ValueTable valuesOf(int block) {
    gs::PatchStore copy = frame::patchState().patchStore;
    gs::ValueTable values{};
    gs::loadValueTable(copy, values, block);
    return values;
}

// The list text without its bank and program: "Piano 1".
std::string toneName(const gs::ValueTable& values) {
    const bool rhythm = values[gs::kParamPartType] != 0;
    // A position past the end of the list shows its last text instead of reading beyond it.
    const auto position = static_cast<std::size_t>(values[gs::kParamToneNumber]);
    const char* text = rhythm ? gs::kKitTexts[std::min(position, gs::kKitTexts.size() - 1)]
                              : gs::kToneTexts[std::min(position, gs::kToneTexts.size() - 1)];
    const std::string all = text;
    // The name starts after the first double space; a text without one is shown whole.
    const std::string::size_type gap = all.find("  ");
    return gap == std::string::npos ? all : all.substr(gap + 2);
}

void showStrip(HWND dialog, int block) {
    const gs::ValueTable values = valuesOf(block);
    const int channel = values[gs::kParamReceiveChannel];
    SetDlgItemText(dialog, mixerControlId(block, MixerColumn::Tone), toneName(values).c_str());
    // Channel 9 is shown as "10". The temporary string lives until the call has returned, and the
    // control keeps its own copy.
    SetDlgItemText(dialog, mixerControlId(block, MixerColumn::Channel),
                   channel >= kChannelOff ? "Off" : std::to_string(channel + 1).c_str());
    const struct {
        MixerColumn bar;
        MixerColumn label;
        int number;
    } bars[] = {{MixerColumn::LevelBar, MixerColumn::LevelValue, kParamPartLevel},
                {MixerColumn::PanBar, MixerColumn::PanValue, kParamPan}};
    for (const auto& bar : bars) {
        const int value = values[static_cast<std::size_t>(bar.number)];
        SetScrollPos(GetDlgItem(dialog, mixerControlId(block, bar.bar)), SB_CTL, value, TRUE);
        SetDlgItemInt(dialog, mixerControlId(block, bar.label), static_cast<UINT>(value), FALSE);
    }
}

void initMixer(HWND dialog) {
    for (int block = 0; block < gs::kBlockCount; ++block) {
        SetDlgItemInt(dialog, mixerControlId(block, MixerColumn::Part),
                      static_cast<UINT>(gs::blockToPart(block)), FALSE);
        for (MixerColumn bar : {MixerColumn::LevelBar, MixerColumn::PanBar}) {
            // The range has to be set before showStrip places the thumb, because a scroll bar
            // confines its position to the range it has.
            SetScrollRange(GetDlgItem(dialog, mixerControlId(block, bar)), SB_CTL, 0, 127, FALSE);
        }
        CheckDlgButton(dialog, mixerControlId(block, MixerColumn::Mute), BST_UNCHECKED);
        CheckDlgButton(dialog, mixerControlId(block, MixerColumn::Solo), BST_UNCHECKED);
        showStrip(dialog, block);
    }
    // A reference to the patch's own pointer, so the assignment below reroutes whatever is sent
    // through the patch from then on.
    gs::PatchMidi*& transmission = frame::patchState().patchMidi;
    if (transmission != nullptr) {
        // A record left from an earlier opening is used again while the module's transmission is
        // the same, since a send may still be running inside it. A different transmission needs a
        // new record, because the record keeps the pointer it was built with.
        if (!mixer().muting || mixer().moduleTransmission != transmission) {
            mixer().muting.emplace(*transmission);
        }
        mixer().moduleTransmission = transmission;
        transmission = &*mixer().muting;
    }
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(GetDlgItem(dialog, mixerControlId(gs::partToBlock(1), MixerColumn::LevelBar)));
}

// Every note the Part plays on its channel ends, its sound with it.
void releaseNotes(int block) {
    const int channel = valuesOf(block)[gs::kParamReceiveChannel];
    // Without this return, 16 would disappear into the status byte (0xB0 | 0x10 is still 0xB0) and
    // the messages would go to the first channel. Channel 9 gives 0xB9.
    if (channel >= kChannelOff) {
        return;
    }
    const auto status = static_cast<BYTE>(kControlChange | channel);
    midi::sendToSysExPort(status, kAllSoundOff, 0);
    midi::sendToSysExPort(status, kAllNotesOff, 0);
}

void applyHeard() {
    // Does nothing unless the patch sends through the muting record, as when the patch had no
    // transmission at opening.
    if (!mixer().muting || frame::patchState().patchMidi != &*mixer().muting) {
        return;
    }
    const auto heard = heardParts(mixer().muted, mixer().soloed);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        const bool now = heard[static_cast<std::size_t>(block)];
        // Only Parts whose state changes send anything, so a click that alters nothing audible
        // stays off the wire.
        if (now != mixer().muting->heard(block)) {
            mixer().muting->setHeard(block, now, frame::patchState().patchStore);
            if (!now) {
                // The Part is held silent first and its sounding notes are ended after that.
                releaseNotes(block);
            }
        }
    }
}

void switchClicked(HWND dialog, int id) {
    // Undoes mixerControlId: 1037 is block 3, column 7, which is Mute. An id just below the base,
    // such as 997, divides to block 0 as well, but its remainder of -3 is no column and the test
    // below rejects it.
    const int block = (id - kMixerIdBase) / 10;
    const auto column = static_cast<MixerColumn>((id - kMixerIdBase) % 10);
    if (block < 0 || block >= gs::kBlockCount ||
        (column != MixerColumn::Mute && column != MixerColumn::Solo)) {
        return;
    }
    auto& flags = column == MixerColumn::Mute ? mixer().muted : mixer().soloed;
    flags[static_cast<std::size_t>(block)] = IsDlgButtonChecked(dialog, id) == BST_CHECKED;
    applyHeard();
}

// The result may lie outside 0 to 127, and the caller clamps it. SB_THUMBTRACK falls to the
// default, so a dragged thumb counts once it is dropped.
int valueAfterScroll(WORD code, int thumb, int position) {
    switch (code) {
    case SB_LINELEFT:
        return position - 1;
    case SB_LINERIGHT:
        return position + 1;
    case SB_PAGELEFT:
        return position - kPageStep;
    case SB_PAGERIGHT:
        return position + kPageStep;
    case SB_THUMBPOSITION:
        return thumb;
    case SB_LEFT:
        return 0;
    case SB_RIGHT:
        return 127;
    default:
        return position;
    }
}

// As a page stores a bar's edit: through the patch's commit, one Undo step a drag. The
// open page shows the Part when it is the current one.
void editPart(int block, int number, int value) {
    frame::PatchState& patch = frame::patchState();
    // The commit works on the patch's shared table, so it is filled with this Part's values before
    // the one new value goes in.
    gs::loadValueTable(patch.patchStore, patch.valueTable, block);
    patch.valueTable[static_cast<std::size_t>(number)] = static_cast<std::int16_t>(value);
    pages::commitValue(number, block, true);
    if (block == patch.curPartBlock) {
        pages::showRestoredPatch(false);
    } else {
        // The table still holds the edited Part here; the current Part's values have to return to
        // it for the open page.
        gs::loadValueTable(patch.patchStore, patch.valueTable, patch.curPartBlock);
    }
}

void scrollStrip(HWND dialog, WORD code, int thumb, int id) {
    const int block = (id - kMixerIdBase) / 10;
    const auto column = static_cast<MixerColumn>((id - kMixerIdBase) % 10);
    if (block < 0 || block >= gs::kBlockCount ||
        (column != MixerColumn::LevelBar && column != MixerColumn::PanBar)) {
        return;
    }
    // The end of a scroll closes the gesture, so the next edit starts an Undo step of its own.
    if (code == SB_ENDSCROLL) {
        pages::endEditGesture();
        return;
    }
    const int number = column == MixerColumn::LevelBar ? kParamPartLevel : kParamPan;
    const int position = GetScrollPos(GetDlgItem(dialog, id), SB_CTL);
    const int value = std::clamp(valueAfterScroll(code, thumb, position), 0, 127);
    // Compared with the patch, so a push against the end of the range makes no edit: at 127 a page
    // step gives 137, clamped to 127 again.
    if (value != valuesOf(block)[static_cast<std::size_t>(number)]) {
        editPart(block, number, value);
    }
    showStrip(dialog, block);
}

// Everything is heard again and the module's transmission is the patch's once more.
void endMuting() {
    // The order matters: the flags are cleared first, and applyHeard has to run while the patch
    // still sends through the muting record, or it would return at once and leave Parts silent.
    mixer().muted = {};
    mixer().soloed = {};
    applyHeard();
    // The muting record outlives the window: the window can close from a message that the
    // transmission runs inside the pause of a data set it is sending.
    if (mixer().muting && frame::patchState().patchMidi == &*mixer().muting) {
        frame::patchState().patchMidi = mixer().moduleTransmission;
    }
}

} // namespace

LRESULT mixerCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (mixer().window != nullptr) {
        ShowWindow(mixer().window, SW_SHOW);
        SetFocus(mixer().window);
        return 1;
    }
    // WM_INITDIALOG runs inside CreateDialog, before the handle is stored, which is why initMixer
    // works with the `dialog` it is given.
    mixer().window =
        CreateDialog(frame::frameState().hInstApp, "Mixer", frame::frameState().hwndMain, FPMIXER);
    return 1;
}

void closeMixer() {
    if (mixer().window != nullptr) {
        // WM_DESTROY arrives before this call returns; it ends the muting and clears the handle.
        DestroyWindow(mixer().window);
    }
}

void mixerFollowPatch() {
    if (mixer().window != nullptr) {
        for (int block = 0; block < gs::kBlockCount; ++block) {
            showStrip(mixer().window, block);
        }
    }
}

extern "C" BOOL FPMIXER(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initMixer(dialog);
        return FALSE; // Part 1's level bar has the focus
    case WM_HSCROLL:
        // The low word of lParam is the thumb's position and the high word the bar's id.
        scrollStrip(dialog, static_cast<WORD>(wParam), static_cast<short>(LOWORD(lParam)),
                    HIWORD(lParam));
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDCANCEL) {
            DestroyWindow(dialog);
            return TRUE;
        }
        // The high word of lParam is the notification code; the control's id is in wParam.
        if (HIWORD(lParam) == BN_CLICKED) {
            switchClicked(dialog, static_cast<int>(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        endMuting();
        mixer().window = nullptr;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace explore
