// Painting a window: WM_PAINT draws through BeginPaint into an image of the area, and what
// the program drew through GetDC stays on the window's canvas; both are shown on the widget.
#pragma once

#include "platform/types.h"

#include <QRect>
#include <QWidget>

namespace platform {

// Erases the area with the class background, sends WM_PAINT, and puts the results on surface.
void paintWindowMessage(HWND window, QWidget* surface, const QRect& area);

} // namespace platform
