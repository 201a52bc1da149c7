/*
 * Opens the ReadMe with the desktop's viewer through xdg-open. A failure comes back as the message
 * kReadMeNotShown to the main window, whose table calls readMeNotShown to tell the user.
 */
#include "readme_viewer.h"

#include "frame/base/frame_state.h"
#include "platform/message_box.h"
#include "platform/system.h"

#include <string>

namespace frame {
namespace {

constexpr const char* kReadMeFile = "Zandor.txt";

std::string readMePath() {
    const std::string& folder = frameState().szProgramDir;
    // The root folder already ends in a slash: "/" gives "/Zandor.txt", while "/opt/app" gives
    // "/opt/app/Zandor.txt".
    return folder == "/" ? folder + kReadMeFile : folder + "/" + kReadMeFile;
}

} // namespace

void showReadMe() {
    const std::string path = readMePath();
    const char* const arguments[] = {"xdg-open", path.c_str(), nullptr};
    WinExecArgvReporting(arguments, frameState().hwndMain, kReadMeNotShown);
}

LRESULT readMeNotShown(HWND, UINT, WPARAM, LPARAM) {
    const std::string text = "The ReadMe " + readMePath() +
                             " could not be shown: no program on this desktop opens it. Install "
                             "xdg-utils and a text viewer, or open the file with any text editor.";
    MessageBox(nullptr, text.c_str(), "Zandor!", MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
    return 1;
}

} // namespace frame
