// "Read from Module": asks the module for the whole patch with GS data requests on the
// System Exclusive port and takes its data-set answers from the input, block by block.
#pragma once

#include "gs/module_image.h"
#include "platform/types.h"

#include <string>

namespace midi {

inline constexpr int kReadBlockLabelId = 101;
inline constexpr int kReadCountLabelId = 102;

// How long a block may take to answer.
inline constexpr DWORD kBlockAnswerTime = 1000;

struct ModuleReadState {
    HWND dialog = nullptr;
    std::size_t block = 0;
    gs::BlockProgress progress{gs::patchReadBlocks().front()};
    gs::ModuleImage image;
    bool badChecksum = false;
    bool cancelled = false;
    // Empty once the whole patch has arrived; else what the user is told, or nothing to
    // tell after a Cancel or a refused send.
    std::string failure;
};

inline ModuleReadState moduleRead;

LRESULT readFromModuleCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

extern "C" BOOL FPREADFROMMODULE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
