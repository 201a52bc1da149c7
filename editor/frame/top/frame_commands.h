// The frame's own commands.
#pragma once

#include "platform/types.h"

namespace frame {

// In these handlers the result does not tell success from cancelling: exitCommand and copyCommand
// return 0 in every case, and the other four return 1 in every case.
LRESULT exitCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT copyCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT aboutCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT panicCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT helpCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT setupDirectoriesCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace frame
