/*
 * Holds the layouts of SETUP's three dialogs as constant data and positions a dialog on the
 * screen. Each template joins a title, size, style and font to an array of controls and its
 * length, so the arrays must last as long as the templates. The templates put their dialogs at 0,
 * 0; placeSetupDialog works out the real position from the window's measured size, so the window
 * must exist first.
 */
#include "setup/setup_templates.h"

#include "platform/controls.h"
#include "platform/system.h"

#include <iterator>

namespace setup {
namespace {

// WS_VISIBLE is left out, so a dialog can be moved into place before it is shown, as
// pleaseWaitProc does.
constexpr DWORD boxStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

const DialogControl pleaseWaitControls[] = {
    {ControlKind::Static, -1, "Initializing SETUP\nPlease wait...", 10, 10, 140, 20, SS_CENTER,
     nullptr},
};

// The edit field ends at 52 + 178 = 230, level with the texts at 10 + 220, and the buttons span 62
// to 178, centred on 120 in a dialog 240 wide. ES_AUTOHSCROLL lets a path longer than the field be
// typed.
const DialogControl directoryControls[] = {
    {ControlKind::Static, -1,
     "SETUP will install this application into the following directory, which it will create "
     "on your hard disk.",
     10, 8, 220, 24, SS_LEFT, nullptr},
    {ControlKind::Static, -1,
     "If you want to install the application in a different directory and/or drive, type the "
     "name of the directory below:",
     10, 36, 220, 24, SS_LEFT, nullptr},
    {ControlKind::Static, -1, "Install in:", 10, 68, 40, 10, SS_LEFT, nullptr},
    {ControlKind::Edit, IDC_INSTALLDIR, "", 52, 66, 178, 12,
     ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDOK, "&OK", 62, 88, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, IDCANCEL, "&Cancel", 128, 88, 50, 14, BS_PUSHBUTTON | WS_TABSTOP,
     nullptr},
};

// The Custom control names the window class "meter", which has to be registered before this dialog
// is created.
const DialogControl progressControls[] = {
    {ControlKind::Static, IDC_STATUS, "", 10, 8, 200, 10, SS_LEFT, nullptr},
    {ControlKind::Static, IDC_FILEDESCRIPTION, "", 10, 22, 200, 10, SS_LEFT, nullptr},
    {ControlKind::Custom, IDC_METER, "", 10, 38, 200, 12, 0, "meter"},
    {ControlKind::Button, IDCANCEL, "&Cancel", 85, 58, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, nullptr},
};

} // namespace

// A const object at namespace scope is local to its file by default; the extern declarations in
// setup_templates.h give the three templates external linkage.
const DialogTemplate pleaseWaitTemplate = {dialogTitle,
                                           0,
                                           0,
                                           160,
                                           40,
                                           boxStyle,
                                           8,
                                           "MS Sans Serif",
                                           nullptr,
                                           nullptr,
                                           pleaseWaitControls,
                                           std::size(pleaseWaitControls)};

const DialogTemplate directoryTemplate = {dialogTitle,
                                          0,
                                          0,
                                          240,
                                          110,
                                          boxStyle,
                                          8,
                                          "MS Sans Serif",
                                          nullptr,
                                          nullptr,
                                          directoryControls,
                                          std::size(directoryControls)};

const DialogTemplate progressTemplate = {dialogTitle,
                                         0,
                                         0,
                                         220,
                                         80,
                                         boxStyle,
                                         8,
                                         "MS Sans Serif",
                                         nullptr,
                                         nullptr,
                                         progressControls,
                                         std::size(progressControls)};

void placeSetupDialog(HWND dialog) {
    SetWindowText(dialog, dialogTitle);
    RECT frame{};
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // A 320 by 120 dialog on a 1920 by 1080 screen gets x = (1920 - 320) / 2 = 800 and y = 360 -
    // 60 = 300, so its middle, not its top, lies at a third of the height.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 3 - height / 2;
    // Negative results become 0, so an oversized dialog keeps its title bar and left edge on the
    // screen.
    MoveWindow(dialog, x > 0 ? x : 0, y > 0 ? y : 0, width, height, TRUE);
}

} // namespace setup
