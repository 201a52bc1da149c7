/*
 * Handles the exit, help, about, panic and directory commands of the main window, mostly by
 * opening a dialog or message box. Exit alone affects the whole program: it asks about unsaved
 * changes first and then sets off the shut-down.
 */
#include "frame_commands.h"

#include "dialog_services.h"
#include "file_commands.h"
#include "frame_values.h"
#include "help_dialog.h"
#include "platform/keyboard.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "setup_directories.h"

namespace frame {
namespace {

constexpr const char* kThankYou =
    "Thank you to everyone who tried the early versions of Zandor!, sent in their patches "
    "and told us what went wrong. This version is better for every report.";

} // namespace

LRESULT exitCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (askSaveChanges() == IDCANCEL) {
        return 0;
    }
    // Sent straight to the window procedure, whose WM_DESTROY handler runs shutDown before this
    // call returns.
    SendMessage(hwndMain, WM_DESTROY, 0, 0);
    return 0;
}

// Does nothing; its row in the command table keeps the number from being reported as unavailable.
LRESULT copyCommand(HWND, UINT, WPARAM, WORD, WORD) {
    return 0;
}

LRESULT aboutCommand(HWND, UINT, WPARAM, WORD, WORD) {
    // GetKeyState is negative while the key is down, so holding Ctrl as the command arrives brings
    // the thank-you text.
    if (GetKeyState(VK_CONTROL) < 0) {
        MessageBox(nullptr, kThankYou, "Zandor!", MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
        return 1;
    }
    // The About box (showAboutBox) and, after it, the re-send of the patch when the MIDI
    // output is usable come with the MIDI set-up.
    showDebugText("Not yet available");
    return 1;
}

LRESULT panicCommand(HWND, UINT, WPARAM, WORD, WORD) {
    MessageBox(nullptr, "Panic Button not yet available", "Zandor!",
               MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
    SetFocus(hwndPage);
    return 1;
}

LRESULT helpCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(hInstApp, "Help", window, FPHELP);
    return 1;
}

LRESULT setupDirectoriesCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(hInstApp, "SetupDirectories", window, FPSETUPDIRECTORIES);
    return 1;
}

} // namespace frame
