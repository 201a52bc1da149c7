// The small services every dialog and command uses: numbered messages, the diagnostic box,
// placement on the screen and the rule that the open page is disabled under a modal dialog.
#pragma once

#include "platform/types.h"

#include <initializer_list>

namespace frame {

enum class MessageKind { Error = 1, Information = 2 };

// Shows the numbered text, the resource library's table first, then the program's own,
// in a task-modal box captioned "Zandor!"; the focus then goes back to the open page.
void showMessage(MessageKind kind, UINT number);
// The same with the counts put in place of the text's "%d"s, in order.
void showCountedMessage(MessageKind kind, UINT number, std::initializer_list<int> counts);

// printf-style text in a task-modal box captioned "Debug".
void showDebugText(const char* format, ...) __attribute__((format(printf, 1, 2)));

enum class Placement {
    BelowMainWindow = 1, // the editor pages: left screen edge, under the main window
    ScreenCentre = 2,    // every modal dialog
};
void placeWindow(HWND window, Placement placement);

void disablePage();
void enablePage();

// True when both texts are non-empty and equal, case included.
bool sameText(const char* first, const char* second);

} // namespace frame
