// A dialog with every kind of control, laid out in dialog units, for looking at the look.
#include "sample_dialog.h"

#include "platform/controls.h"

#include <initializer_list>
#include <iterator>

namespace {

// Labels have the id -1 because nothing looks them up, while fillSampleDialog finds 3225 to 3228,
// 4330, 4354 and 4400 by number, so those ids must change in both places. WS_GROUP on the first
// radio button starts their group. The texts "64", "0" and "127" around the scroll bar are fixed
// and repeat the position and range set there. The combo box's height of 77 includes its
// dropped-down list.
const DialogControl sampleControls[] = {
    {ControlKind::Static, -1, "Part", 93, 4, 19, 9, SS_CENTER, nullptr},
    {ControlKind::Button, 3225, "", 3, 14, 10, 12, BS_RADIOBUTTON | WS_GROUP, nullptr},
    {ControlKind::Button, 3226, "", 15, 14, 10, 12, BS_RADIOBUTTON, nullptr},
    {ControlKind::Button, 3227, "", 27, 14, 10, 12, BS_RADIOBUTTON, nullptr},
    {ControlKind::Button, 3228, "", 39, 14, 10, 12, BS_RADIOBUTTON, nullptr},
    {ControlKind::Static, -1, "1", 1, 25, 10, 8, SS_CENTER, nullptr},
    {ControlKind::Static, -1, "2", 13, 25, 10, 8, SS_CENTER, nullptr},
    {ControlKind::Static, -1, "3", 25, 25, 10, 8, SS_CENTER, nullptr},
    {ControlKind::Static, -1, "4", 37, 25, 10, 8, SS_CENTER, nullptr},
    {ControlKind::Button, -1, "Reverb", 4, 36, 196, 44, BS_GROUPBOX, nullptr},
    {ControlKind::Static, -1, "Level", 10, 48, 40, 8, SS_LEFT, nullptr},
    {ControlKind::Static, 3330, "64", 150, 48, 20, 8, SS_RIGHT, nullptr},
    {ControlKind::ScrollBar, 4330, nullptr, 55, 48, 90, 9, SBS_HORZ | WS_TABSTOP, nullptr},
    {ControlKind::Static, 5330, "0", 55, 58, 20, 8, SS_LEFT, nullptr},
    {ControlKind::Static, 6330, "127", 125, 58, 20, 8, SS_RIGHT, nullptr},
    {ControlKind::Static, -1, "Macro", 10, 68, 40, 8, SS_LEFT, nullptr},
    {ControlKind::ComboBox, 4354, nullptr, 55, 66, 96, 77, CBS_DROPDOWNLIST | WS_TABSTOP, nullptr},
    {ControlKind::Button, 4400, "Rx Volume", 4, 86, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP, nullptr},
    {ControlKind::Static, -1, "SCD directory", 4, 100, 60, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, 4401, "/home/user/Music", 66, 98, 100, 12,
     WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, nullptr},
    {ControlKind::Static, -1, "", 4, 114, 196, 1, SS_BLACKFRAME, nullptr},
    {ControlKind::Button, IDOK, "OK", 100, 120, 46, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 154, 120, 46, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
};

} // namespace

// The controls have to fit in 204 by 140 units: the Cancel button ends at 154 + 46 = 200 across
// and 120 + 14 = 134 down. The count is taken from the array, so a new row needs no change here.
const DialogTemplate sampleDialog{"Sample Dialog",
                                  0,
                                  0,
                                  204,
                                  140,
                                  WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  8,
                                  "MS Sans Serif",
                                  nullptr,
                                  nullptr,
                                  sampleControls,
                                  std::size(sampleControls)};

// Sets the state that the template does not hold, so the dialog and its controls must already
// exist.
void fillSampleDialog(HWND dialog) {
    // Checks the first button and clears the others from 3225 to 3228, which relies on their ids
    // being consecutive.
    CheckRadioButton(dialog, 3225, 3228, 3225);
    HWND bar = GetDlgItem(dialog, 4330);
    // The range comes first so that 64 lies within it when the position is set. FALSE puts off the
    // redraw until then.
    SetScrollRange(bar, SB_CTL, 0, 127, FALSE);
    SetScrollPos(bar, SB_CTL, 64, TRUE);
    for (const char* macro : {"Room 1", "Room 2", "Hall 1", "Hall 2", "Plate"})
        SendDlgItemMessage(dialog, 4354, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(macro));
    // The index counts from zero and the list is not sorted, so 4 selects "Plate", the last string
    // added. The strings must be in the list before this.
    SendDlgItemMessage(dialog, 4354, CB_SETCURSEL, 4, 0);
    CheckDlgButton(dialog, 4400, BST_CHECKED);
}
