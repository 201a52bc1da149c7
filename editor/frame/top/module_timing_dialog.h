// Setup "Module Timing...": the dialog "ModuleTiming" where the user chooses the pauses the
// module is given after each System Exclusive message, kept in KZQMIDI.INI.
#pragma once

#include "platform/types.h"

namespace frame {

LRESULT moduleTimingCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

extern "C" BOOL FPMODULETIMING(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace frame
