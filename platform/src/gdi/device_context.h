// The record behind a device context: the image it draws on and its drawing state.
#pragma once

#include "../gdi_objects.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

struct DeviceContext {
    QImage* target = nullptr;
    bool monochrome = false;
    // A window context: the widget to show the change on.
    HWND window = nullptr;
    bool paintsArea = false;
    platform::Bitmap* selectedBitmap = nullptr;
    std::unique_ptr<platform::Bitmap> defaultBitmap;
    HBRUSH brush = nullptr;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backgroundColour = RGB(255, 255, 255);
    QPoint origin;
};

namespace platform {

// Shows a window context's drawing on its widget.
void showDrawing(HDC dc);

// The image a WM_PAINT of the window draws on right now, or null.
QImage* paintAreaOf(HWND window);

} // namespace platform
