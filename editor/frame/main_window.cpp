/*
 * Builds the main window and answers its messages. registerMainWindowClass names FRAMEWNDPROC as
 * the window procedure; createMainWindow then creates the dialog, fills the toolbar and loads the
 * first Part's values. FRAMEWNDPROC sends part choices to selectPart, looks other messages up in
 * kMessageTable and leaves the rest to DefDlgProc. A WM_COMMAND that is no part choice goes on to
 * dispatchCommand. The window handles, the patch and its values are globals shared with the rest
 * of the frame.
 */
#include "main_window.h"

#include "command_dispatch.h"
#include "ctl3d_entries.h"
#include "frame_values.h"
#include "kzqmidi/toolbar.h"
#include "midi/midilib_entries.h"
#include "midi/port_list.h"
#include "midi/port_state.h"
#include "pages/undo_steps.h"
#include "part_selector.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "player/midi_menu.h"
#include "player/playback.h"
#include "resources/resource_ids.h"
#include "shut_down.h"

#include <iterator>

namespace frame {
namespace {

using MessageHandler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// The library is shared with other programs: a configuration changed there reaches this
// program when it is activated again.
LRESULT activateApp(HWND, UINT, WPARAM wParam, LPARAM) {
    // wParam is 0 when the program loses activation; an activation before the MIDI set-up is done
    // is ignored too.
    if (wParam == 0 || !midi::midiSetupDone) {
        return 1;
    }
    if (player::midiStatusCheck() != 0) {
        midi::refreshThruState();
    } else {
        // Cleared while the port list is rebuilt, so another activation in the meantime returns at
        // the test above instead of starting a second rebuild.
        midi::midiSetupDone = false;
        midi::refreshPortList();
        midi::midiSetupDone = true;
    }
    return 1;
}

// WM_INITMENU arrives before the menu is shown, so Save (1227), Undo (1247) and Redo (1248) are
// brought up to date here rather than at each change.
LRESULT initMenu(HWND, UINT, WPARAM, LPARAM) {
    EnableMenuItem(hMenuMain, 1227, MF_BYCOMMAND | (patchDirty ? MF_ENABLED : MF_GRAYED));
    const auto enabledWhen = [](bool enabled) { return enabled ? MF_ENABLED : MF_GRAYED; };
    EnableMenuItem(hMenuMain, 1247, MF_BYCOMMAND | enabledWhen(gs::canUndo(pages::patchHistory)));
    EnableMenuItem(hMenuMain, 1248, MF_BYCOMMAND | enabledWhen(gs::canRedo(pages::patchHistory)));
    if (midi::midiMenuBuilt) {
        player::updateMidiMenu(hMenuMain);
    }
    return 1;
}

LRESULT command(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchCommand(window, message, wParam, lParam);
}

LRESULT sysColorChange(HWND, UINT, WPARAM, LPARAM) {
    ctl3d.colorChange();
    return 1;
}

LRESULT sysCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing from the system menu goes out as kExitCommand along the WM_COMMAND path, and
    // returning here keeps the default procedure from closing the window itself.
    if (wParam == SC_CLOSE) {
        SendMessage(hwndMain, WM_COMMAND, kExitCommand, 0);
        return 1;
    }
    return DefDlgProc(window, message, wParam, lParam);
}

LRESULT destroy(HWND, UINT, WPARAM, LPARAM) {
    shutDown();
    return 0;
}

LRESULT playbackStopped(HWND, UINT, WPARAM, LPARAM lParam) {
    player::onPlaybackStopped(static_cast<DWORD>(lParam));
    return 1;
}

LRESULT midiLibraryNotice(HWND, UINT, WPARAM wParam, LPARAM lParam) {
    midi::midiLib.ordinal31(wParam, lParam);
    return 1;
}

struct MessageRow {
    UINT message;
    MessageHandler handler;
};

constexpr MessageRow kMessageTable[] = {
    {WM_ACTIVATEAPP, activateApp},
    {WM_INITMENU, initMenu},
    {WM_COMMAND, command},
    {WM_SYSCOLORCHANGE, sysColorChange},
    {WM_SYSCOMMAND, sysCommand},
    {WM_DESTROY, destroy},
    {WM_USER + 100, playbackStopped},
    {WM_USER + 108, midiLibraryNotice},
};

// The second value is the command number the dispatcher looks up, or -1 for a separator.
constexpr ToolButton kToolButtons[] = {
    {3, 1225, BUTTON_ENABLED, 0},
    {4, 1226, BUTTON_ENABLED, 0},
    {5, 1227, BUTTON_ENABLED, 0},
    {20, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {9, 1277, BUTTON_ENABLED, STYLE_CHECK},
    {10, 1278, BUTTON_ENABLED, 0},
    {-1, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {11, 1279, BUTTON_ENABLED, STYLE_CHECK},
    {200, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {7, 1826, BUTTON_ENABLED, 0},
    {20, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {12, 2324, BUTTON_ENABLED, 0},
};

// Strip 998 holds pictures 0 to 8, strip 999 pictures 9 to 17.
constexpr int kPictureStrips[] = {998, 999};
// Picture numbers run on across the strips in the order they are added: 12 is 12 - 9 = 3, counted
// from 0, in strip 999. Adding the strips in another order would change the pictures on the
// buttons.
constexpr int kPicturesPerStrip = 9;

bool addToolBarPictures() {
    for (int strip : kPictureStrips) {
        const ToolBitmapSource source{hResLib, strip, nullptr, 0};
        if (SendMessage(hwndToolBar, TOOLBAR_ADDBITMAP, kPicturesPerStrip,
                        reinterpret_cast<LPARAM>(&source)) == -1) {
            return false;
        }
    }
    return true;
}

} // namespace

bool registerMainWindowClass() {
    WNDCLASS windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FRAMEWNDPROC;
    windowClass.cbClsExtra = 0;
    // DefDlgProc keeps its dialog data in these extra bytes, so a window class used for a dialog
    // needs them.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = hInstApp;
    windowClass.hIcon = LoadIcon(hInstApp, "SCIcon");
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = SystemColourBrush(COLOR_HIGHLIGHT);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = "Zandor!";
    return RegisterClass(&windowClass) != 0;
}

bool createMainWindow() {
    hwndMain = CreateDialog(hInstApp, "DlgMain", nullptr, nullptr);
    if (hwndMain == nullptr) {
        return false;
    }
    ctl3d.subclassDlg(hwndMain, CTL3D_ALL);
    RECT rect{};
    GetWindowRect(hwndMain, &rect);
    mainWindowBottom = rect.bottom;
    hwndToolBar = GetDlgItem(hwndMain, resources::kToolBarId);
    if (hwndToolBar == nullptr || !addToolBarPictures()) {
        return false;
    }
    SendMessage(hwndToolBar, TOOLBAR_ADDBUTTONS, std::size(kToolButtons),
                reinterpret_cast<LPARAM>(kToolButtons));
    // The start is Part 1, which partToBlock numbers as block 1. Block, radio button and value
    // table are set together, as selectPart does for later changes.
    curPartBlock = 1;
    CheckRadioButton(hwndMain, resources::kFirstPartButtonId, resources::kLastPartButtonId,
                     resources::kFirstPartButtonId);
    gs::loadValueTable(patchStore, valueTable, curPartBlock);
    return true;
}

extern "C" LRESULT FRAMEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Must come before the table, whose WM_COMMAND row would pass a part button to the dispatcher.
    // kToolBarId + 10 becomes selectPart(10), which is block 0; offsets outside 1 to 16 are taken
    // here too and return 0.
    if (message == WM_COMMAND && wParam >= resources::kToolBarId &&
        wParam < resources::kToolBarId + 100) {
        return selectPart(static_cast<int>(wParam - resources::kToolBarId));
    }
    if (message == WM_CTLCOLOR) {
        return reinterpret_cast<LRESULT>(ctl3d.ctlColorEx(message, wParam, lParam));
    }
    for (const MessageRow& row : kMessageTable) {
        if (row.message == message) {
            return row.handler(window, message, wParam, lParam);
        }
    }
    // Answered here so that DefDlgProc does not apply its own focus handling.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        return 1;
    }
    return DefDlgProc(window, message, wParam, lParam);
}

} // namespace frame
