// The two command tables and the dispatch of WM_COMMAND through them.
#pragma once

#include "platform/types.h"

#include <array>
#include <span>

namespace frame {

// Every handler gets the window, the message, the command and lParam's two words; the high
// word is 1 for a command from an accelerator key.
using CommandHandler = LRESULT (*)(HWND window, UINT message, WPARAM command, WORD low, WORD high);

struct CommandRow {
    WORD command;
    CommandHandler handler;
};

// Table 1, then table 2.
std::array<std::span<const CommandRow>, 2> commandTables();

// Table 1 first, then table 2; a command in neither shows "Not yet available".
LRESULT dispatchCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace frame
