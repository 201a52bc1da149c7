/*
 * Runs an editor page as a modeless dialog driven by its row in the page table: the row's
 * parameter numbers decide which controls are filled, shown and read. Opening a page leads through
 * WM_INITDIALOG to buildPage, which sets ranges and list texts and then calls refreshPage to show
 * the values. User input goes the other way: scrollParam and listChanged write the shared value
 * table and hand the edit to commitValue. The value table must hold the current Part's block
 * whenever a page is refreshed or edited.
 */
#include "page_framework.h"

#include "commit.h"
#include "control_kinds.h"
#include "frame/base/command_ids.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/control_ids.h"
#include "gs/list_texts.h"
#include "gs/tone_list.h"
#include "page_table.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "scale_receive_page.h"
#include "tone_rhythm_page.h"
#include "undo_steps.h"

#include <algorithm>
#include <span>
#include <string>

namespace pages {
namespace {

constexpr int kFirstToneString = 4000;
constexpr int kFirstKitString = 4500;
constexpr int kStringBufferSize = 1002;

struct ListTexts {
    int number;
    std::span<const char* const> texts;
};

// A text's position in its list is the parameter's value, so reordering a list changes what a
// selection stores. The tone number has no row here because its texts depend on the Part type.
const ListTexts kListTexts[] = {
    {30, gs::kReverbMacroTexts}, {38, gs::kChorusMacroTexts}, {52, gs::kReceiveChannelTexts},
    {69, gs::kMonoPolyTexts},    {70, gs::kAssignModeTexts},
};

// Empty when the current command is no page, so building and refreshing then do nothing.
std::span<const int> openPageNumbers() {
    const PageRow* row = pageRow(frame::frameState().curPageCmd);
    return row == nullptr ? std::span<const int>{} : row->numbers;
}

bool isRhythmPart() {
    return frame::patchState().valueTable[gs::kParamPartType] != 0;
}

void setMenuCheck(WORD command, UINT state) {
    if (frame::frameState().hMenuMain != nullptr) {
        CheckMenuItem(frame::frameState().hMenuMain, command, MF_BYCOMMAND | state);
    }
}

// The command must have a row in the page table, since the row is used without a null check.
DLGPROC procedureOf(WORD command) {
    switch (pageRow(command)->procedure) {
    case PageProcedure::ToneRhythm:
        return FPTRVR;
    case PageProcedure::ScaleReceive:
        return FPSTRF;
    case PageProcedure::Edit:
        break;
    }
    return FPEDIT;
}

void setNumberText(HWND page, int id, int value) {
    SetDlgItemText(page, id, std::to_string(value).c_str());
}

void addListTexts(HWND list, int number) {
    if (number == gs::kParamToneNumber) {
        fillInstrumentList(list);
        return;
    }
    for (const ListTexts& row : kListTexts) {
        if (row.number == number) {
            for (const char* text : row.texts) {
                SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
            }
        }
    }
}

// A Part can change between tone and rhythm under an open page (a loaded patch, the
// Tone/Rhythm page); the instrument list follows it.
void matchInstrumentList(HWND list) {
    // The entry count alone tells which of the two lists is loaded, so the list is refilled only
    // when the Part type no longer matches it.
    const LRESULT wanted = isRhythmPart() ? gs::kKitCount : gs::kToneCount;
    if (SendMessage(list, CB_GETCOUNT, 0, 0) != wanted) {
        SendMessage(list, CB_RESETCONTENT, 0, 0);
        fillInstrumentList(list);
    }
}

} // namespace

void openPage(const char* templateName, WORD command) {
    if (frame::frameState().hwndPage != nullptr) {
        if (frame::frameState().curPageCmd == cmd::kPageScaleReceive) {
            releaseSmallPicture(frame::frameState().hwndPage);
        }
        DestroyWindow(frame::frameState().hwndPage);
        frame::frameState().hwndPage = nullptr;
        setMenuCheck(frame::frameState().curPageCmd, MF_UNCHECKED);
        // The Tone/Rhythm page may have left another Part loaded.
        gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable,
                           frame::patchState().curPartBlock);
    }
    setMenuCheck(command, MF_CHECKED);
    // Must be set before CreateDialog, which sends WM_INITDIALOG before it returns: buildPage then
    // finds its parameter numbers through this command. The page handle is stored only afterwards,
    // so code running during the build gets the window as an argument.
    frame::frameState().curPageCmd = command;
    frame::frameState().hwndPage = CreateDialog(frame::frameState().hInstApp, templateName,
                                                frame::frameState().hwndMain, procedureOf(command));
}

void buildPage(HWND page) {
    if (frame::frameState().curPageCmd == cmd::kPageBasic1) {
        setMatrixShortcutKind(gs::ControlKind::HorizontalBar);
    } else if (frame::frameState().curPageCmd == cmd::kPageModBend) {
        setMatrixShortcutKind(gs::ControlKind::VerticalBar);
    }
    // The shortcut kind has to be set by now, because controlKind decides below how each range is
    // applied.
    for (int number : openPageNumbers()) {
        const gs::ParamRange& range = gs::kParamRanges[number];
        HWND control = GetDlgItem(page, gs::controlId(number));
        switch (controlKind(number)) {
        case gs::ControlKind::HorizontalBar:
            setNumberText(page, gs::minimumLabelId(number), range.minimum);
            setNumberText(page, gs::maximumLabelId(number), range.maximum);
            SetScrollRange(control, SB_CTL, range.minimum, range.maximum, FALSE);
            break;
        case gs::ControlKind::VerticalBar:
            // A vertical bar has its smallest position at the top, so the range is negated to put
            // the largest value there. A range of 0 to 127 becomes -127 to 0, and the value 100
            // sits at position -100.
            SetScrollRange(control, SB_CTL, -range.maximum, -range.minimum, FALSE);
            break;
        case gs::ControlKind::List:
            addListTexts(control, number);
            break;
        case gs::ControlKind::CheckBox:
        case gs::ControlKind::NoControl:
            break;
        }
    }
    refreshPage(page);
}

void refreshPage(HWND page) {
    if (page == nullptr) {
        return;
    }
    for (int number : openPageNumbers()) {
        const int value = frame::patchState().valueTable[number];
        switch (controlKind(number)) {
        case gs::ControlKind::HorizontalBar:
            showValue(page, number, false);
            break;
        case gs::ControlKind::VerticalBar:
            showValue(page, number, true);
            break;
        case gs::ControlKind::CheckBox:
            CheckDlgButton(page, gs::controlId(number), value != 0 ? BST_CHECKED : BST_UNCHECKED);
            break;
        case gs::ControlKind::List: {
            HWND list = GetDlgItem(page, gs::controlId(number));
            if (number == gs::kParamToneNumber) {
                // The list must fit the Part type before the selection is set, as the value is an
                // index into it.
                matchInstrumentList(list);
            }
            SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
            break;
        }
        case gs::ControlKind::NoControl:
            break;
        }
    }
}

// Appends without clearing, so a list that already has entries must be emptied first. String ids
// run on from the first one, which makes the list index equal the tone number: entry 5 of a tone
// Part comes from string 4005, of a rhythm Part from 4505.
void fillInstrumentList(HWND list) {
    const bool rhythm = isRhythmPart();
    const int first = rhythm ? kFirstKitString : kFirstToneString;
    const int count = rhythm ? gs::kKitCount : gs::kToneCount;
    char text[kStringBufferSize] = {};
    for (int i = 0; i < count; ++i) {
        LoadString(frame::frameState().hInstApp, first + i, text, sizeof text);
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
}

// The label shows the true value even where the bar's position is negated.
void showValue(HWND page, int number, bool vertical) {
    const int value = frame::patchState().valueTable[number];
    SetScrollPos(GetDlgItem(page, gs::controlId(number)), SB_CTL, vertical ? -value : value, TRUE);
    setNumberText(page, gs::valueLabelId(number), value);
}

// Works in bar positions until the new one is clamped, then turns it back into a parameter value.
// The parameter number comes from the bar's control id, and a bar outside the range table is
// ignored.
BOOL scrollParam(HWND page, WORD code, int thumb, HWND bar, bool vertical) {
    const int number = GetDlgCtrlID(bar) - gs::controlId(0);
    if (number < 0 || number >= gs::kRangeRowCount) {
        return TRUE;
    }
    const int position = GetScrollPos(bar, SB_CTL);
    const gs::ParamRange& range = gs::kParamRanges[number];
    const int lo = vertical ? -range.maximum : range.minimum;
    const int hi = vertical ? -range.minimum : range.maximum;
    // A tenth of the range in whole steps: 0 to 127 gives 12.
    const int pageStep = (hi - lo) / 10;
    int next = position;
    switch (code) {
    case SB_LINEUP:
        next = position - 1;
        break;
    case SB_LINEDOWN:
        next = position + 1;
        break;
    case SB_PAGEUP:
        next = position - pageStep;
        break;
    case SB_PAGEDOWN:
        next = position + pageStep;
        break;
    case SB_THUMBPOSITION:
        // The thumb position is already in bar coordinates, so it is negative on a vertical bar
        // with positive values.
        next = thumb;
        break;
    case SB_ENDSCROLL:
        // Closes the run of edits committed with the gesture flag below, so that the next scroll
        // starts a new Undo step.
        endEditGesture();
        return TRUE;
    default:
        return TRUE;
    }
    // Steps past either end stop at the limit: with positions -127 to 0, a line down from 0 stays
    // at 0.
    next = std::clamp(next, lo, hi);
    const int value = vertical ? -next : next;
    const bool isVoiceReserve =
        number >= gs::kParamVoiceReserve && number < gs::kParamVoiceReserve + gs::kBlockCount;
    // Asked before anything is written, so a refused value leaves the table, the bar and the label
    // as they were.
    if (isVoiceReserve && !checkVoiceReserve(number, value)) {
        return FALSE;
    }
    frame::patchState().valueTable[number] = static_cast<std::int16_t>(value);
    showValue(page, number, vertical);
    commitValue(number, frame::patchState().curPartBlock, true);
    return FALSE;
}

// The selected index is stored directly as the value. CB_ERR means that nothing is selected, and
// the old value stays.
void listChanged(HWND page, int control) {
    const LRESULT selected = SendDlgItemMessage(page, control, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) {
        return;
    }
    const int number = control - gs::controlId(0);
    frame::patchState().valueTable[number] = static_cast<std::int16_t>(selected);
    commitValue(number, frame::patchState().curPartBlock);
}

} // namespace pages

extern "C" BOOL FPEDIT(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        frame::placeWindow(page, frame::Placement::BelowMainWindow);
        pages::buildPage(page);
        ShowWindow(page, SW_SHOW);
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The low word of lParam is the thumb position and the high word the bar's control id. The
        // cast to short restores the sign that vertical positions need: 65436 becomes -100.
        return pages::scrollParam(page, static_cast<WORD>(wParam),
                                  static_cast<short>(LOWORD(lParam)),
                                  GetDlgItem(page, HIWORD(lParam)), message == WM_VSCROLL);
    case WM_COMMAND:
        if (HIWORD(lParam) == CBN_SELCHANGE) {
            pages::listChanged(page, static_cast<int>(wParam));
        }
        return FALSE;
    default:
        return FALSE;
    }
}
