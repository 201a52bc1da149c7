// A resource picture drawn in a window: its contexts and bitmap, released when the window
// is done with it.
#pragma once

#include "platform/gdi.h"
#include "platform/types.h"

namespace frame {

struct LoadedPicture {
    HWND window = nullptr;
    HDC windowDc = nullptr;
    HDC memoryDc = nullptr;
    HGDIOBJ previous = nullptr;
    HBITMAP picture = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace frame
