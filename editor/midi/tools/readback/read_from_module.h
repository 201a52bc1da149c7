// "Read from Module": asks the module for the whole patch with GS data requests on the
// System Exclusive port and takes its data-set answers from the input, block by block.
#pragma once

#include "platform/types.h"

namespace midi {

inline constexpr int kReadBlockLabelId = 101;
inline constexpr int kReadCountLabelId = 102;

// How long a block may take to answer.
inline constexpr DWORD kBlockAnswerTime = 1000;

LRESULT readFromModuleCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

extern "C" BOOL FPREADFROMMODULE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
