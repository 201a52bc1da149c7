// Drawing a picture of the resource library into a dialog, one picture per dialog.
#pragma once

#include "platform/types.h"

namespace frame {

enum class PicturePhase {
    LoadAndDraw = 0, // on WM_INITDIALOG
    Draw = 1,        // on every WM_PAINT
    Release = 2,     // when the dialog closes
};

void drawResourcePicture(HWND window, const char* name, PicturePhase phase, int x, int y);

} // namespace frame
