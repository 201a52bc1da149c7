/*
 * Carries out the commands that concern the program as a whole. Exit and About end by sending a
 * message to the main window, so that shutting down and sending the patch again take the usual
 * path through FRAMEWNDPROC. Help and Setup Directories each run a modal dialog.
 */
#include "frame_commands.h"

#include "file_commands.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/save_question.h"
#include "help_dialog.h"
#include "midi/about/about_box.h"
#include "midi/binding/panic.h"
#include "platform/keyboard.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "player/playback.h"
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
    // Only the message is sent: the main window's table hands it to destroy(), which calls
    // shutDown().
    SendMessage(frameState().hwndMain, WM_DESTROY, 0, 0);
    return 0;
}

LRESULT copyCommand(HWND, UINT, WPARAM, WORD, WORD) {
    return 0;
}

LRESULT aboutCommand(HWND, UINT, WPARAM, WORD, WORD) {
    // The key state is negative while Ctrl is held down; the thank-you text then replaces the
    // About box.
    if (GetKeyState(VK_CONTROL) < 0) {
        MessageBox(nullptr, kThankYou, "Zandor!", MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
        return 1;
    }
    midi::showAboutBox();
    // The fanfare began with a GS reset: the module gets the patch again.
    if (player::midiStatusCheck() == 0) {
        SendMessage(frameState().hwndMain, WM_COMMAND, cmd::kResetToCurrent, 0);
    }
    return 1;
}

LRESULT panicCommand(HWND, UINT, WPARAM, WORD, WORD) {
    midi::sendPanic();
    // Gives the keyboard back to the open page.
    SetFocus(frameState().hwndPage);
    return 1;
}

LRESULT helpCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(frameState().hInstApp, "Help", window, FPHELP);
    return 1;
}

LRESULT setupDirectoriesCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(frameState().hInstApp, "SetupDirectories", window, FPSETUPDIRECTORIES);
    return 1;
}

} // namespace frame
