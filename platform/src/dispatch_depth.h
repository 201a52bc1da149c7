// How deep the program is inside window procedures, so the queue knows whether the main
// loop or a nested loop (a modal dialog, a message box) is the one waiting for messages.
#pragma once

#include "platform/types.h"

namespace platform {

// Every call of a window or dialog procedure goes through here.
LRESULT callProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int procedureDepth();

// Counts the nested modal loops (dialog boxes, message boxes, file dialogs) now running.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
int modalDepth();

} // namespace platform
