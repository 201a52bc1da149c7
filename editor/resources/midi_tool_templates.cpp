/*
 * Describes the windows of four MIDI tools: the on-screen keyboard, the monitor, reading a patch
 * back from the module and verifying it. Each control array is tied to one template, and the
 * function at the end returns the four under their resource names. The templates fix only layout
 * and styles; list lines, labels and scroll ranges have to be set by the window code.
 */
#include "midi_tool_templates.h"

#include "midi/tools/keyboard/keyboard_window.h"
#include "midi/tools/keyboard/piano_keys.h"
#include "midi/tools/monitor/midi_monitor.h"
#include "midi/tools/readback/read_from_module.h"
#include "midi/tools/readback/verify_module.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <iterator>

namespace resources {
namespace {

// The keys are a custom control, so the class named by kPianoKeysClass must be registered before
// this dialog is created, or the control cannot be made. Being the first tab stop, the keys come
// ahead of the velocity bar in the tab order.
constexpr DialogControl kKeyboardControls[] = {
    {ControlKind::Custom, midi::kKeysId, "", 4, 4, 252, 56, WS_TABSTOP, midi::kPianoKeysClass},
    {ControlKind::Static, -1, "Velocity", 4, 67, 30, 8, SS_LEFT, nullptr},
    {ControlKind::ScrollBar, midi::kVelocityBarId, "", 36, 66, 120, 10, SBS_HORZ | WS_TABSTOP,
     nullptr},
    {ControlKind::Static, midi::kVelocityLabelId, "", 160, 67, 16, 8, SS_LEFT, nullptr},
    {ControlKind::Static, midi::kKeyboardPartLabelId, "", 4, 81, 120, 8, SS_LEFT, nullptr},
    {ControlKind::Static, midi::kKeyboardOctaveLabelId, "", 160, 81, 96, 8, SS_LEFT, nullptr},
};

// No control here is a button, so the system menu requested by WS_SYSMENU is what offers the user
// a way to close the window.
constexpr DialogTemplate kKeyboard = {"Keyboard",
                                      0,
                                      0,
                                      260,
                                      94,
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                      8,
                                      "MS Sans Serif",
                                      nullptr,
                                      nullptr,
                                      kKeyboardControls,
                                      std::size(kKeyboardControls)};

// The list has no sort style, so lines stay in the order they are added. Pause is an automatic
// check box: it flips its own mark when clicked, and the window only has to read it. Pause at 160
// with height 12 and Clear at 159 with height 14 share the same centre line, 166.
constexpr DialogControl kMonitorControls[] = {
    {ControlKind::ListBox, midi::kMonitorListId, "", 4, 4, 392, 150, WS_VSCROLL | WS_BORDER,
     nullptr},
    {ControlKind::Button, midi::kMonitorPauseId, "Pause", 4, 160, 40, 12,
     BS_AUTOCHECKBOX | WS_TABSTOP, nullptr},
    {ControlKind::Button, midi::kMonitorClearId, "Clear", 50, 159, 40, 14,
     BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kMonitor = {"MIDI Monitor",
                                     0,
                                     0,
                                     400,
                                     178,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                     8,
                                     "MS Sans Serif",
                                     nullptr,
                                     nullptr,
                                     kMonitorControls,
                                     std::size(kMonitorControls)};

// Cancel is also the default button, so Enter stops the reading just as Esc does. The two empty
// labels have IDs so that the block and the count can be updated as the reading goes on.
constexpr DialogControl kReadControls[] = {
    {ControlKind::Static, -1, "Reading the patch from the module:", 8, 8, 184, 8, SS_LEFT, nullptr},
    {ControlKind::Static, midi::kReadBlockLabelId, "", 8, 20, 184, 8, SS_LEFT, nullptr},
    {ControlKind::Static, midi::kReadCountLabelId, "", 8, 32, 184, 8, SS_LEFT, nullptr},
    {ControlKind::Button, IDCANCEL, "Cancel", 80, 48, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP,
     nullptr},
};

// Without WS_SYSMENU the caption has no Close box, so Cancel is the one visible way to leave
// early.
constexpr DialogTemplate kRead = {"Read from Module",
                                  0,
                                  0,
                                  200,
                                  68,
                                  WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                  8,
                                  "MS Sans Serif",
                                  nullptr,
                                  nullptr,
                                  kReadControls,
                                  std::size(kReadControls)};

// As in the monitor, the list is unsorted and keeps the order of insertion. The button spans 130
// to 144, between the list's end at 124 and the dialog's height of 150.
constexpr DialogControl kVerifyControls[] = {
    {ControlKind::ListBox, midi::kVerifyListId, "", 4, 4, 292, 120, WS_VSCROLL | WS_BORDER,
     nullptr},
    {ControlKind::Button, midi::kSendDifferencesId, "Send Differences", 4, 130, 70, 14,
     BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

constexpr DialogTemplate kVerify = {"Verify Module",
                                    0,
                                    0,
                                    300,
                                    150,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                    8,
                                    "MS Sans Serif",
                                    nullptr,
                                    nullptr,
                                    kVerifyControls,
                                    std::size(kVerifyControls)};

} // namespace

// A new tool window needs its control array, its template and an entry here; without the entry the
// name cannot be found. Pointers to the constants stay valid after the vector is gone.
std::vector<ResourceEntry> midiToolDialogEntries() {
    return {
        {ResourceKind::Dialog, 0, "Keyboard", &kKeyboard, sizeof kKeyboard},
        {ResourceKind::Dialog, 0, "MIDIMonitor", &kMonitor, sizeof kMonitor},
        {ResourceKind::Dialog, 0, "ReadFromModule", &kRead, sizeof kRead},
        {ResourceKind::Dialog, 0, "VerifyModule", &kVerify, sizeof kVerify},
    };
}

} // namespace resources
