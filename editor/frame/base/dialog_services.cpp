/*
 * Shows messages and handles the windows around a dialog, with the resource handles, the open page
 * and the main window's lower edge taken from frameState(). Numbered messages pass through
 * messageText, which finds the text, and showText, which shows it and returns the focus.
 * disablePage and enablePage belong in pairs around a modal dialog; both do nothing when no page
 * is open.
 */
#include "dialog_services.h"

#include "frame/base/frame_state.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/window.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace frame {

namespace {

// A number found in neither table gives an empty text, as the buffer starts zeroed; a text longer
// than 1001 characters is cut.
std::string messageText(UINT number) {
    char text[1002] = {};
    if (LoadString(frameState().hResLib, number, text, sizeof text) == 0) {
        LoadString(frameState().hInstApp, number, text, sizeof text);
    }
    return text;
}

void showText(MessageKind kind, const std::string& text) {
    const UINT icon = kind == MessageKind::Error ? MB_ICONHAND : MB_ICONASTERISK;
    MessageBox(nullptr, text.c_str(), "Zandor!", icon | MB_OK | MB_TASKMODAL);
    // The box has no owner window, so the focus is handed back to the page explicitly.
    if (frameState().hwndPage) {
        SetFocus(frameState().hwndPage);
    }
}

} // namespace

void showMessage(MessageKind kind, UINT number) {
    showText(kind, messageText(number));
}

void showCountedMessage(MessageKind kind, UINT number, std::initializer_list<int> counts) {
    std::string text = messageText(number);
    std::size_t at = 0;
    // With "%d of %d" and the counts 3 and 12, the first pass gives "3 of %d" and resumes at
    // position 1, the second gives "3 of 12". Surplus counts are ignored, and a "%d" without a
    // count stays in the text.
    for (int count : counts) {
        at = text.find("%d", at);
        if (at == std::string::npos) {
            break;
        }
        const std::string digits = std::to_string(count);
        text.replace(at, 2, digits);
        at += digits.size();
    }
    showText(kind, text);
}

void showDebugText(const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // Output beyond 1023 characters is cut, still with its NUL.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    MessageBox(nullptr, text, "Debug", MB_ICONASTERISK | MB_OK | MB_TASKMODAL);
}

// Moves the window without changing its size. A 400 by 300 dialog centred on a 1024 by 768 screen
// lands at x 312, y 234.
void placeWindow(HWND window, Placement placement) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    int x = 0;
    int y = frameState().mainWindowBottom;
    if (placement == Placement::ScreenCentre) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    MoveWindow(window, x, y, width, height, TRUE);
}

void disablePage() {
    if (frameState().hwndPage) {
        EnableWindow(frameState().hwndPage, FALSE);
    }
}

// Disabling is not counted, so one call enables the page again however often it was disabled.
void enablePage() {
    if (frameState().hwndPage) {
        EnableWindow(frameState().hwndPage, TRUE);
    }
}

// Two empty texts do not count as the same, and a null pointer on either side gives false before
// strcmp could read it.
bool sameText(const char* first, const char* second) {
    return first && second && *first && *second && std::strcmp(first, second) == 0;
}

} // namespace frame
