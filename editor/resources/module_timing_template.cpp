// "ModuleTiming": the profiles in a list, and the two pauses, which only "Custom" lets the
// user type.
#include "frame_resources.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "resource_ids.h"

#include <iterator>

namespace resources {
namespace {

// ES_AUTOHSCROLL lets typed text run on past the visible width of the field; without it an edit
// control takes no more characters once its box is full.
constexpr DWORD kPauseField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// Ids 101 to 103 also belong to labels in Setup Directories, so an id names a control only within
// its own dialog. Each label is centred on its field: 58 + 8/2 and 56 + 12/2 both give 62, so move
// the two together.
constexpr DialogControl kControls[] = {
    {ControlKind::ListBox, kTimingListId, "", 8, 8, 184, 42, LBS_NOTIFY | WS_BORDER | WS_TABSTOP,
     nullptr},
    {ControlKind::Static, -1, "Pause after a message (ms)", 8, 58, 120, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, kPauseFieldId, "", 140, 56, 52, 12, kPauseField, nullptr},
    {ControlKind::Static, -1, "Pause after the reset (ms)", 8, 74, 120, 8, SS_LEFT, nullptr},
    {ControlKind::Edit, kResetPauseFieldId, "", 140, 72, 52, 12, kPauseField, nullptr},
    {ControlKind::Button, IDOK, "OK", 40, 92, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 120, 92, 40, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

// The height leaves 8 units below the buttons: 92 + 14 + 8 = 114.
constexpr DialogTemplate kModuleTiming = {"Module Timing",
                                          0,
                                          0,
                                          200,
                                          114,
                                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                          8,
                                          "MS Sans Serif",
                                          nullptr,
                                          nullptr,
                                          kControls,
                                          std::size(kControls)};

} // namespace

ResourceEntry moduleTimingEntry() {
    // The row points at the template, which has static storage and so outlives this call. The size
    // covers the template structure alone, not the controls it points to.
    return {ResourceKind::Dialog, 0, "ModuleTiming", &kModuleTiming, sizeof kModuleTiming};
}

} // namespace resources
