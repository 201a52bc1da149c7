// "Read from Module": asks the module for the whole patch with GS data requests on the
// System Exclusive port and takes its data-set answers from the input, block by block.
#pragma once

#include "gs/module_image.h"
#include "platform/types.h"

namespace midi {

inline constexpr int kReadBlockLabelId = 101;
inline constexpr int kReadCountLabelId = 102;

// How long a block may take to answer.
inline constexpr DWORD kBlockAnswerTime = 1000;

// Reads the whole patch into `image` under the "Read from Module" dialog, with the ports
// opened for it. False when it did not come whole: a block that failed has been named in a
// box; after a Cancel or a port that would not open there is nothing more to tell.
bool readModule(gs::ModuleImage& image);

LRESULT readFromModuleCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

extern "C" BOOL FPREADFROMMODULE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
