/*
 * Holds one process-wide answer each for message boxes, file dialogs and the screen size, replaced
 * by the global setters and read by the getters. The responders are handed out by reference, so a
 * later set changes what such a reference sees.
 */
#include "responders.h"

namespace platform {
namespace {

MessageBoxResponder boxes;
FileDialogResponder files;
std::pair<int, int> screen{0, 0};

} // namespace

const MessageBoxResponder& messageBoxResponder() {
    return boxes;
}
const FileDialogResponder& fileDialogResponder() {
    return files;
}
std::pair<int, int> screenSizeForTesting() {
    return screen;
}

} // namespace platform

void SetMessageBoxResponder(MessageBoxResponder responder) {
    platform::boxes = std::move(responder);
}

void SetFileDialogResponder(FileDialogResponder responder) {
    platform::files = std::move(responder);
}

void SetScreenSizeForTesting(int width, int height) {
    platform::screen = {width, height};
}
