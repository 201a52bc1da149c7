// The commands that reach the editor pages: opening a page, stepping the Part and sending
// the whole patch again.
#pragma once

#include "platform/types.h"

namespace frame {

LRESULT openPageCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT decrementPartCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT incrementPartCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT resetToCurrentCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace frame
