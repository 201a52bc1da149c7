/*
 * Lets the user pick an input and an ordered list of outputs in a modal dialog, and turns the pick
 * into a PortNames. The chosen outputs live in a vector of indices into the listing, not in the
 * list box: the add, remove and move handlers change the vector and then redraw the box from it.
 * The input is read from its combo box only on OK. The window procedure reaches this state through
 * one static pointer, set just for the length of the dialog call.
 */
#include "ordinals/configure_dialog.h"

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <iterator>

namespace midilib {

namespace {

constexpr int kInputList = 101;
constexpr int kAvailableOutputs = 102;
constexpr int kChosenOutputs = 103;
constexpr int kAddButton = 104;
constexpr int kRemoveButton = 105;
constexpr int kUpButton = 106;
constexpr int kDownButton = 107;

constexpr const char* kNoInputText = "None";

// LBS_SORT must stay out: a row number in either list box is used directly as an index, into the
// listing's outputs or into the chosen vector. LBS_NOTIFY is what makes the double-click
// notifications arrive.
constexpr DWORD kListStyle = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// In a Windows dialog a label's & key moves the focus to the next control that can take it, so
// each label has to stand directly before its list.
const DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Input Port:", 8, 8, 100, 8, SS_LEFT, nullptr},
    {ControlKind::ComboBox, kInputList, "", 8, 18, 244, 80,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, nullptr},
    {ControlKind::Static, -1, "A&vailable Output Ports:", 8, 38, 100, 8, SS_LEFT, nullptr},
    {ControlKind::ListBox, kAvailableOutputs, "", 8, 48, 96, 80, kListStyle, nullptr},
    {ControlKind::Button, kAddButton, "&Add >>", 108, 60, 44, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
    {ControlKind::Button, kRemoveButton, "<< &Remove", 108, 80, 44, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
    {ControlKind::Static, -1, "&Output Ports, in order:", 156, 38, 100, 8, SS_LEFT, nullptr},
    {ControlKind::ListBox, kChosenOutputs, "", 156, 48, 96, 80, kListStyle, nullptr},
    {ControlKind::Button, kUpButton, "Move &Up", 156, 132, 46, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
    {ControlKind::Button, kDownButton, "Move &Down", 206, 132, 46, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
    {ControlKind::Button, IDOK, "OK", 72, 156, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 148, 156, 40, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
};

const DialogTemplate kTemplate{"MIDI Configure",
                               20,
                               20,
                               260,
                               178,
                               DS_MODALFRAME | DS_CENTER | WS_CAPTION | WS_SYSMENU,
                               8,
                               "MS Sans Serif",
                               nullptr,
                               nullptr,
                               kControls,
                               std::size(kControls)};

// The one dialog that is up: the ports offered, and the chosen outputs as indices into
// them.
struct Configuring {
    // Both pointers borrow the arguments of chooseConfiguration, which outlive the dialog.
    const PortListing* listing = nullptr;
    const PortNames* current = nullptr;
    std::vector<std::size_t> chosen;
    // Stays empty unless OK is pressed; that is how Cancel is reported.
    std::optional<PortNames> result;
};
Configuring* configuring = nullptr;

// For queries without parameters, such as LB_GETCURSEL and CB_GETCURSEL; the result is negative
// when nothing is selected.
int selection(HWND dialog, int list, UINT message) {
    return static_cast<int>(SendDlgItemMessage(dialog, list, message, 0, 0));
}

// Emptying the box also loses its selection, so the caller names the row to mark afterwards; -1
// marks none.
void showChosen(HWND dialog, int selected) {
    SendDlgItemMessage(dialog, kChosenOutputs, LB_RESETCONTENT, 0, 0);
    for (std::size_t index : configuring->chosen) {
        SendDlgItemMessage(dialog, kChosenOutputs, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(configuring->listing->outputs[index].c_str()));
    }
    SendDlgItemMessage(dialog, kChosenOutputs, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void fill(HWND dialog) {
    const PortListing& listing = *configuring->listing;
    SendDlgItemMessage(dialog, kInputList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNoInputText));
    // Row 0 is "None", so input i of the listing sits in row i + 1. A current input that is no
    // longer listed leaves "None" selected.
    int inputSelection = 0;
    for (std::size_t i = 0; i < listing.inputs.size(); ++i) {
        SendDlgItemMessage(dialog, kInputList, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(listing.inputs[i].c_str()));
        if (listing.inputs[i] == configuring->current->input) {
            inputSelection = static_cast<int>(i) + 1;
        }
    }
    SendDlgItemMessage(dialog, kInputList, CB_SETCURSEL, static_cast<WPARAM>(inputSelection), 0);
    for (const std::string& name : listing.outputs) {
        SendDlgItemMessage(dialog, kAvailableOutputs, LB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(name.c_str()));
    }
    // Turns the current names into indices, keeping their order: with A, B, C listed and C, A
    // current, chosen becomes 2, 0. A name that is not in the listing is skipped, so pressing OK
    // gives a choice without it.
    for (const std::string& name : configuring->current->outputs) {
        const auto found = std::ranges::find(listing.outputs, name);
        if (found != listing.outputs.end() && configuring->chosen.size() < kMaxOutputPorts) {
            configuring->chosen.push_back(
                static_cast<std::size_t>(std::distance(listing.outputs.begin(), found)));
        }
    }
    showChosen(dialog, 0);
}

void addSelectedOutput(HWND dialog) {
    const int available = selection(dialog, kAvailableOutputs, LB_GETCURSEL);
    auto& chosen = configuring->chosen;
    // Nothing selected, a full list or an output already chosen: the click is ignored.
    if (available < 0 || chosen.size() >= kMaxOutputPorts ||
        std::ranges::find(chosen, static_cast<std::size_t>(available)) != chosen.end()) {
        return;
    }
    chosen.push_back(static_cast<std::size_t>(available));
    showChosen(dialog, static_cast<int>(chosen.size()) - 1);
}

void removeSelectedOutput(HWND dialog) {
    const int selected = selection(dialog, kChosenOutputs, LB_GETCURSEL);
    auto& chosen = configuring->chosen;
    if (selected < 0 || static_cast<std::size_t>(selected) >= chosen.size()) {
        return;
    }
    chosen.erase(chosen.begin() + selected);
    // The mark stays on the same row, now holding the next output. Removing the last of three rows
    // gives min(2, 1) = 1, and removing the only row gives -1.
    showChosen(dialog, std::min(selected, static_cast<int>(chosen.size()) - 1));
}

void moveSelectedOutput(HWND dialog, int step) {
    const int selected = selection(dialog, kChosenOutputs, LB_GETCURSEL);
    const int target = selected + step;
    auto& chosen = configuring->chosen;
    // The selection needs its own test: with nothing selected, -1 + 1 would give target 0, which
    // looks valid.
    if (selected < 0 || target < 0 || static_cast<std::size_t>(target) >= chosen.size()) {
        return;
    }
    std::swap(chosen[static_cast<std::size_t>(selected)], chosen[static_cast<std::size_t>(target)]);
    showChosen(dialog, target);
}

// Fills numbers and names in step, so that the configuration text and the port names describe the
// same ports in the same order.
PortNames choiceOf(HWND dialog) {
    const PortListing& listing = *configuring->listing;
    PortNumbers numbers;
    PortNames names;
    for (std::size_t index : configuring->chosen) {
        numbers.outputs.push_back(static_cast<unsigned>(index));
        names.outputs.push_back(listing.outputs[index]);
    }
    const int input = selection(dialog, kInputList, CB_GETCURSEL);
    // Row 0 and a missing selection both mean no input; taking 1 off undoes the shift made by the
    // "None" row.
    if (input > 0) {
        numbers.input = static_cast<unsigned>(input - 1);
        names.input = listing.inputs[static_cast<std::size_t>(input - 1)];
    }
    names.config = formatConfig(numbers);
    return names;
}

BOOL configureProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        fill(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    // This is the 16-bit Windows layout of WM_COMMAND: the notification code is in the high word
    // of lParam, with the control's number in wParam.
    const WORD notification = HIWORD(lParam);
    switch (static_cast<int>(LOWORD(wParam))) {
    case kAddButton:
        addSelectedOutput(dialog);
        return TRUE;
    case kRemoveButton:
        removeSelectedOutput(dialog);
        return TRUE;
    case kAvailableOutputs:
        if (notification == LBN_DBLCLK) {
            addSelectedOutput(dialog);
        }
        return TRUE;
    case kChosenOutputs:
        if (notification == LBN_DBLCLK) {
            removeSelectedOutput(dialog);
        }
        return TRUE;
    case kUpButton:
        moveSelectedOutput(dialog, -1);
        return TRUE;
    case kDownButton:
        moveSelectedOutput(dialog, 1);
        return TRUE;
    case IDOK:
        // The input selection exists only in the combo box, so the choice is built before the
        // dialog ends.
        configuring->result = choiceOf(dialog);
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// The call blocks until the dialog ends, so the state can live on this stack frame. The dialog's
// return value is not needed: a dialog that never came up leaves the result as empty as Cancel
// does.
std::optional<PortNames> chooseConfiguration(const PortListing& listing, const PortNames& current) {
    Configuring state{&listing, &current, {}, std::nullopt};
    configuring = &state;
    DialogBoxIndirectParam(nullptr, &kTemplate, nullptr, configureProc, 0);
    configuring = nullptr;
    return state.result;
}

} // namespace midilib
