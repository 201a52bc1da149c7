// A global memory block: owned bytes, or a view of a module's resource data.
#pragma once

#include "platform/memory.h"

#include <vector>

struct GlobalBlock {
    std::vector<BYTE> owned;
    const void* borrowed = nullptr;
    DWORD size = 0;
};
