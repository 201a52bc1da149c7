/*
 * Describes two dialogs as constant tables and hands them out as resource rows. Each template
 * refers to its control array and takes the count from std::size, so a control can be added to an
 * array without a second edit. Templates and arrays have static storage, which lets the rows from
 * multiPartDialogEntries carry plain pointers to them.
 */
#include "multi_part_templates.h"

#include "files/multi_part_dialog.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <iterator>

namespace resources {
namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Nothing here limits typing to digits, so the 1-16 range has to be checked when a field is read.
constexpr DWORD kNumberField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// Under Win32 rules Tab follows the array order: Starting Part, channel, mute box, OK, Cancel.
// Labels with id -1 are fixed text; the title and the range have ids of their own so that code can
// reach them. A BS_CHECKBOX does not flip its own mark on a click, so the dialog's code must do
// it.
constexpr DialogControl kLoadControls[] = {
    {ControlKind::Static, files::kMplTitleId, "", 8, 8, 176, 8, SS_CENTER, nullptr},
    {ControlKind::Static, -1, "Starting Part", 16, 26, 60, 8, SS_LEFT, nullptr},
    {ControlKind::Static, files::kMplRangeId, "(1-16)", 60, 26, 60, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, files::kMplStartPartId, "1", 130, 24, 30, 12, kNumberField, nullptr},
    {ControlKind::Static, -1, "MIDI Channel              (1-16)", 16, 44, 110, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, files::kMplChannelId, "1", 130, 42, 30, 12, kNumberField, nullptr},
    {ControlKind::Button, files::kMplMuteId, "Mute existing Parts on this Channel", 16, 62, 160, 10,
     BS_CHECKBOX | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDOK, "OK", 40, 82, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 112, 82, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kMultiPartLoad = {"Multi-Part Load",
                                           0,
                                           0,
                                           192,
                                           104,
                                           kDialogStyle,
                                           8,
                                           "MS Sans Serif",
                                           nullptr,
                                           nullptr,
                                           kLoadControls,
                                           std::size(kLoadControls)};

// The buttons keep the x positions of the load dialog, centred in 192 units: 40 free, 40 for OK,
// 32 between, 40 for Cancel, 40 free.
constexpr DialogControl kSaveControls[] = {
    {ControlKind::Button, IDOK, "OK", 40, 20, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 112, 20, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kMultiPartSave = {"Multi-Part Save",
                                           0,
                                           0,
                                           192,
                                           44,
                                           kDialogStyle,
                                           8,
                                           "MS Sans Serif",
                                           nullptr,
                                           nullptr,
                                           kSaveControls,
                                           std::size(kSaveControls)};

} // namespace

std::vector<ResourceEntry> multiPartDialogEntries() {
    return {
        {ResourceKind::Dialog, 0, "MPL", &kMultiPartLoad, sizeof kMultiPartLoad},
        {ResourceKind::Dialog, 0, "MPS", &kMultiPartSave, sizeof kMultiPartSave},
    };
}

} // namespace resources
