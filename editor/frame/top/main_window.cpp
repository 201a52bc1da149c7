/*
 * Registers and builds the main window and routes its messages. FRAMEWNDPROC takes out the Part
 * buttons and WM_CTLCOLOR first, then looks in kMessageTable, and leaves the rest, apart from
 * focus changes, to DefDlgProc. Menu and toolbar commands pass through the table to
 * dispatchCommand. The ctl3d entries must be bound and frameState().hResLib must be set before
 * createMainWindow runs, because it calls through the former and takes the toolbar pictures from
 * the latter.
 */
#include "main_window.h"

#include "command_dispatch.h"
#include "ctl3d_entries.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "kzqmidi/toolbar.h"
#include "midi/binding/midi_input.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midi_traffic.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "midi/setup/port_list.h"
#include "pages/undo_steps.h"
#include "part_selector.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "player/midi_menu.h"
#include "player/playback.h"
#include "readme_viewer.h"
#include "resources/resource_ids.h"
#include "shut_down.h"

#include <iterator>

namespace frame {
namespace {

using MessageHandler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// The library is shared with other programs: a configuration changed there reaches this
// program when it is activated again.
LRESULT activateApp(HWND, UINT, WPARAM wParam, LPARAM) {
    // A zero wParam means the program is being deactivated. The flag is also down while the port
    // list below is refreshed.
    if (wParam == 0 || !midi::midiState().midiSetupDone) {
        return 1;
    }
    if (player::midiStatusCheck() != 0) {
        midi::refreshThruState();
    } else {
        // With the flag down, an activation that arrives during the refresh returns at the check
        // above instead of starting a second one.
        midi::midiState().midiSetupDone = false;
        midi::refreshPortList();
        midi::midiState().midiSetupDone = true;
    }
    return 1;
}

LRESULT initMenu(HWND, UINT, WPARAM, LPARAM) {
    // Save, Undo and Redo are set each time a menu is about to open, from the patch state at that
    // moment.
    EnableMenuItem(frameState().hMenuMain, cmd::kSave,
                   MF_BYCOMMAND | (patchState().patchDirty ? MF_ENABLED : MF_GRAYED));
    const auto enabledWhen = [](bool enabled) { return enabled ? MF_ENABLED : MF_GRAYED; };
    EnableMenuItem(frameState().hMenuMain, cmd::kUndo,
                   MF_BYCOMMAND | enabledWhen(gs::canUndo(patchState().history)));
    EnableMenuItem(frameState().hMenuMain, cmd::kRedo,
                   MF_BYCOMMAND | enabledWhen(gs::canRedo(patchState().history)));
    if (midi::midiState().midiMenuBuilt) {
        player::updateMidiMenu(frameState().hMenuMain);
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
    // Closing from the system menu becomes the Exit command and does not reach DefDlgProc.
    if (wParam == SC_CLOSE) {
        SendMessage(frameState().hwndMain, WM_COMMAND, cmd::kExit, 0);
        return 1;
    }
    return DefDlgProc(window, message, wParam, lParam);
}

LRESULT destroy(HWND, UINT, WPARAM, LPARAM) {
    // exitCommand sends WM_DESTROY itself, so this can run while the window still exists.
    shutDown();
    return 0;
}

LRESULT playbackStopped(HWND, UINT, WPARAM, LPARAM lParam) {
    player::onPlaybackStopped(static_cast<DWORD>(lParam));
    return 1;
}

LRESULT midiReceived(HWND, UINT, WPARAM, LPARAM) {
    midi::takeReceivedMessages();
    return 1;
}

LRESULT songSecond(HWND, UINT, WPARAM, LPARAM lParam) {
    midi::noteSongSecond(static_cast<std::uint32_t>(lParam));
    return 1;
}

// A port failed on whichever thread met it.
LRESULT midiPortFailed(HWND, UINT, WPARAM, LPARAM) {
    midi::reportMidiError();
    return 1;
}

LRESULT midiLibraryNotice(HWND, UINT, WPARAM wParam, LPARAM lParam) {
    midi::midiLib.takeBackNotice(wParam, lParam);
    return 1;
}

struct MessageRow {
    UINT message;
    MessageHandler handler;
};

// The first row with the message wins. A message listed here reaches DefDlgProc only if its
// handler passes it on, as sysCommand does.
constexpr MessageRow kMessageTable[] = {
    {WM_ACTIVATEAPP, activateApp},
    {WM_INITMENU, initMenu},
    {WM_COMMAND, command},
    {WM_SYSCOLORCHANGE, sysColorChange},
    {WM_SYSCOMMAND, sysCommand},
    {WM_DESTROY, destroy},
    {WM_USER + 100, playbackStopped},
    {WM_USER + 101, midiReceived},
    {WM_USER + 102, songSecond},
    {WM_USER + 103, midiPortFailed},
    {WM_USER + 108, midiLibraryNotice},
    {kReadMeNotShown, readMeNotShown},
};

// The first number of a button is its picture, counted across both strips: 5 for Save lies in
// strip 998, and 9 for Play/Pause is the first picture of strip 999. Separators have -1 in place
// of a command.
constexpr ToolButton kToolButtons[] = {
    {3, cmd::kNew, BUTTON_ENABLED, 0},
    {4, cmd::kOpen, BUTTON_ENABLED, 0},
    {5, cmd::kSave, BUTTON_ENABLED, 0},
    {20, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {9, cmd::kPlayPause, BUTTON_ENABLED, STYLE_CHECK},
    {10, cmd::kRewind, BUTTON_ENABLED, 0},
    {-1, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {11, cmd::kThru, BUTTON_ENABLED, STYLE_CHECK},
    {200, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {7, cmd::kAbout, BUTTON_ENABLED, 0},
    {20, -1, BUTTON_ENABLED, STYLE_SEPARATOR},
    {12, cmd::kPanic, BUTTON_ENABLED, 0},
};

// Strip 998 holds pictures 0 to 8, strip 999 pictures 9 to 17.
constexpr int kPictureStrips[] = {998, 999};
// Given to the toolbar as the count for each strip, so every strip must hold this many pictures.
constexpr int kPicturesPerStrip = 9;

bool addToolBarPictures() {
    // The strips must be added in this order, because the picture numbers run on from one to the
    // next.
    for (int strip : kPictureStrips) {
        const ToolBitmapSource source{frameState().hResLib, strip, nullptr, 0};
        if (SendMessage(frameState().hwndToolBar, TOOLBAR_ADDBITMAP, kPicturesPerStrip,
                        reinterpret_cast<LPARAM>(&source)) == -1) {
            return false;
        }
    }
    return true;
}

// The window is as wide as its toolbar, with the toolbar's left margin on the right too. The
// toolbar spans its parent only when it is sized itself, so it is told once the window grew.
void widenToToolBar() {
    const HWND main = frameState().hwndMain;
    const HWND toolBar = frameState().hwndToolBar;
    const auto count = static_cast<int>(SendMessage(toolBar, TOOLBAR_BUTTONCOUNT, 0, 0));
    RECT last{};
    if (count <= 0 || SendMessage(toolBar, TOOLBAR_GETBUTTONRECT, count - 1,
                                  reinterpret_cast<LPARAM>(&last)) == 0) {
        return;
    }
    RECT first{};
    SendMessage(toolBar, TOOLBAR_GETBUTTONRECT, 0, reinterpret_cast<LPARAM>(&first));
    RECT client{};
    GetClientRect(main, &client);
    // With first.left 8 and last.right 400, 408 is needed. A client area 380 wide then makes the
    // window 28 wider.
    const int needed = last.right + first.left;
    if (client.right >= needed) {
        return;
    }
    RECT window{};
    GetWindowRect(main, &window);
    // Adding the shortfall to the outer width keeps the borders out of the sum.
    MoveWindow(main, window.left, window.top, window.right - window.left + needed - client.right,
               window.bottom - window.top, FALSE);
    SendMessage(toolBar, WM_SIZE, 0, 0);
}

} // namespace

bool registerMainWindowClass() {
    WNDCLASS windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FRAMEWNDPROC;
    windowClass.cbClsExtra = 0;
    // A window class whose procedure relies on DefDlgProc must reserve these bytes for the dialog
    // manager.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = frameState().hInstApp;
    windowClass.hIcon = LoadIcon(frameState().hInstApp, "SCIcon");
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = SystemColourBrush(COLOR_HIGHLIGHT);
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = "Zandor!";
    return RegisterClass(&windowClass) != 0;
}

bool createMainWindow() {
    // No dialog procedure is given, since the class's own procedure handles the messages. Those
    // sent during creation arrive before hwndMain is set.
    frameState().hwndMain = CreateDialog(frameState().hInstApp, "DlgMain", nullptr, nullptr);
    if (frameState().hwndMain == nullptr) {
        return false;
    }
    ctl3d.subclassDlg(frameState().hwndMain, CTL3D_ALL);
    frameState().hwndToolBar = GetDlgItem(frameState().hwndMain, resources::kToolBarId);
    if (frameState().hwndToolBar == nullptr || !addToolBarPictures()) {
        return false;
    }
    // The buttons refer to pictures by number, so the pictures are added first.
    SendMessage(frameState().hwndToolBar, TOOLBAR_ADDBUTTONS, std::size(kToolButtons),
                reinterpret_cast<LPARAM>(kToolButtons));
    widenToToolBar();
    RECT rect{};
    GetWindowRect(frameState().hwndMain, &rect);
    frameState().mainWindowBottom = rect.bottom;
    // This holds a block, not a Part number; selectPart compares it with gs::partToBlock(part). It
    // is set before loadValueTable, which reads the table for this block.
    patchState().curPartBlock = 1;
    CheckRadioButton(frameState().hwndMain, resources::kFirstPartButtonId,
                     resources::kLastPartButtonId, resources::kFirstPartButtonId);
    gs::loadValueTable(patchState().patchStore, patchState().valueTable, patchState().curPartBlock);
    return true;
}

extern "C" LRESULT FRAMEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This test must come before the table, whose WM_COMMAND row would take the Part buttons too.
    // With the toolbar's id at 3224, 3225 gives Part 1 and 3240 gives Part 16, while 3224 itself
    // gives 0, which selectPart ignores. A command id from 3224 to 3323 would never reach
    // dispatchCommand.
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
    // Answered here so that DefDlgProc's own focus handling does not run.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        return 1;
    }
    return DefDlgProc(window, message, wParam, lParam);
}

} // namespace frame
