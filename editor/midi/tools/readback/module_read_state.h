// How far Read from Module has come, while its dialog is up.
#pragma once

#include "gs/module_image.h"
#include "platform/types.h"

#include <string>

namespace midi {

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

ModuleReadState& moduleReadState();
// As a fresh program holds it.
void resetModuleReadState();

} // namespace midi
