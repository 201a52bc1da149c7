// Creating device contexts and choosing what they draw with.
#include "../dib.h"
#include "../window_object.h"
#include "device_context.h"

#include <QApplication>
#include <QPainter>

namespace platform {
namespace {

// Sides are raised to at least 1 because a QImage without area is null and cannot be painted on.
QImage blankImage(int width, int height, QRgb fill) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// A window's surface follows the size of its client area, keeping what was drawn.
QImage* canvasOf(HWND window) {
    WindowObject* record = windowRecord(window);
    QWidget* area = clientWidgetOf(window);
    if (record == nullptr || area == nullptr)
        return nullptr;
    // The old drawing stays at the top left; added space is transparent and what lies outside a
    // smaller area is lost. The new image is assigned into the same record, so contexts that
    // already point at the canvas stay valid.
    if (record->canvas.size() != area->size()) {
        QImage grown = blankImage(area->width(), area->height(), qRgba(0, 0, 0, 0));
        QPainter painter(&grown);
        painter.drawImage(0, 0, record->canvas);
        record->canvas = grown;
    }
    return &record->canvas;
}

} // namespace

void showDrawing(HDC dc) {
    // During WM_PAINT the image is put on the widget by paintWindowMessage itself; asking for an
    // update here would only cause another paint.
    if (dc->window == nullptr || dc->paintsArea)
        return;
    if (QWidget* area = clientWidgetOf(dc->window))
        area->update();
}

} // namespace platform

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    QImage* area = platform::paintAreaOf(window);
    // Inside WM_PAINT the context draws on the temporary image of that paint. At other times it
    // falls back to GetDC and so to the window's lasting canvas.
    HDC dc = area != nullptr ? new DeviceContext : GetDC(window);
    if (dc == nullptr)
        return nullptr;
    if (area != nullptr) {
        dc->target = area;
        dc->window = window;
        dc->paintsArea = true;
    }
    if (paint != nullptr) {
        paint->hdc = dc;
        paint->fErase = TRUE;
        // The whole target is reported as needing paint, not just the exposed part.
        paint->rcPaint = RECT{0, 0, dc->target->width(), dc->target->height()};
    }
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint == nullptr || paint->hdc == nullptr)
        return FALSE;
    platform::showDrawing(paint->hdc);
    // The context ends here, so the handle in the PAINTSTRUCT must not be used again. No bitmap
    // needs counting down, as SelectObject refuses bitmaps for window contexts.
    delete paint->hdc;
    return TRUE;
}

HDC GetDC(HWND window) {
    QImage* canvas = platform::canvasOf(window);
    if (canvas == nullptr)
        return nullptr;
    auto* dc = new DeviceContext;
    dc->target = canvas;
    dc->window = window;
    return dc;
}

int ReleaseDC(HWND, HDC dc) {
    if (dc == nullptr)
        return 0;
    platform::showDrawing(dc);
    if (dc->selectedBitmap != nullptr)
        --dc->selectedBitmap->selections;
    delete dc;
    return 1;
}

HDC CreateCompatibleDC(HDC) {
    auto* dc = new DeviceContext;
    // A new memory context owns a 1 by 1 monochrome bitmap, so there is something to draw on and
    // to select back later. SelectObject and DeleteDC leave it out when they count selections
    // down, since it goes with the context.
    dc->defaultBitmap =
        std::make_unique<platform::Bitmap>(platform::blankImage(1, 1, qRgb(0, 0, 0)), true);
    dc->selectedBitmap = dc->defaultBitmap.get();
    dc->target = &dc->defaultBitmap->image;
    dc->monochrome = true;
    return dc;
}

BOOL DeleteDC(HDC dc) {
    if (dc == nullptr)
        return FALSE;
    // Without this the bitmap would still count as selected and DeleteObject would refuse it for
    // good.
    if (dc->selectedBitmap != nullptr && dc->selectedBitmap != dc->defaultBitmap.get())
        --dc->selectedBitmap->selections;
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (dc == nullptr || object == nullptr)
        return nullptr;
    // System colour brushes are small numbers, not pointers, so they must be recognised before
    // dynamic_cast looks at the object.
    if (platform::isSystemColourBrush(object) ||
        dynamic_cast<platform::Brush*>(object) != nullptr) {
        HBRUSH previous = dc->brush;
        dc->brush = static_cast<HBRUSH>(object);
        return previous;
    }
    auto* bitmap = dynamic_cast<platform::Bitmap*>(object);
    // Bitmaps can be selected only into memory contexts; a window context keeps the image it was
    // made with.
    if (bitmap == nullptr || dc->window != nullptr)
        return nullptr;
    platform::Bitmap* previous = dc->selectedBitmap;
    if (previous != dc->defaultBitmap.get())
        --previous->selections;
    ++bitmap->selections;
    dc->selectedBitmap = bitmap;
    // The target points into the bitmap's own image. The count raised above makes DeleteObject
    // refuse the bitmap while this pointer is in use.
    dc->target = &bitmap->image;
    dc->monochrome = bitmap->monochrome;
    return previous;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    // The kind follows the bitmap now selected: a fresh memory context still holds its monochrome
    // default and gives a monochrome bitmap. For a colour one, pass a window context, or null.
    bool monochrome = dc != nullptr && dc->window == nullptr && dc->monochrome;
    return new platform::Bitmap(platform::blankImage(width, height, qRgb(0, 0, 0)), monochrome);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0 || planes != 1)
        return nullptr;
    if (bitsPerPixel != 1)
        return new platform::Bitmap(platform::blankImage(width, height, qRgb(0, 0, 0)), false);
    QImage image = platform::blankImage(width, height, qRgb(0, 0, 0));
    if (bits != nullptr) {
        auto* rows = static_cast<const unsigned char*>(bits);
        // Rows here are padded to 16 bits, not 32 as in a packed bitmap: a width of 17 gives (32 /
        // 16) * 2 = 4 bytes, a width of 8 gives 2.
        int stride = ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bool white = ((rows[y * stride + x / 8] >> (7 - x % 8)) & 1) != 0;
                image.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
        }
    }
    return new platform::Bitmap(image, true);
}

HBITMAP CreateBitmapFromDib(const void* packedDib, std::size_t size) {
    auto image = platform::decodeDib(packedDib, size);
    if (!image)
        return nullptr;
    // The same pixel format as blankImage makes, so bitmaps from either source are alike to the
    // drawing code.
    return new platform::Bitmap(image->convertToFormat(QImage::Format_ARGB32), false);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return new platform::Brush(platform::toQColor(colour));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    auto* source = dynamic_cast<platform::Bitmap*>(static_cast<GdiObject*>(bitmap));
    if (source == nullptr)
        return nullptr;
    // The brush takes its own copy of the top left 8 by 8 pixels, so the bitmap may be changed or
    // deleted afterwards.
    return new platform::Brush(source->image.copy(0, 0, 8, 8), source->monochrome);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    if (dc == nullptr)
        return 0;
    // The two colours matter where monochrome and colour meet: in block transfers between the two
    // kinds and in monochrome pattern brushes.
    return std::exchange(dc->textColour, colour);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    if (dc == nullptr)
        return 0;
    return std::exchange(dc->backgroundColour, colour);
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
    if (dc == nullptr)
        return FALSE;
    if (previous != nullptr)
        *previous = POINT{dc->origin.x(), dc->origin.y()};
    // The origin is subtracted from coordinates when drawing: with origin (10, 0), x = 10 is the
    // leftmost pixel.
    dc->origin = QPoint(x, y);
    return TRUE;
}
