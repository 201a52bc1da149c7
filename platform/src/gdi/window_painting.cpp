/*
 * Runs a window's WM_PAINT against a temporary image, then draws that image and the window's
 * lasting canvas on the widget. While the message is handled, the map leads BeginPaint to the
 * image through paintAreaOf.
 */
#include "../window_canvas.h"
#include "../window_object.h"
#include "device_context.h"
#include "platform/messages.h"

#include <QPainter>
#include <map>

namespace platform {
namespace {

std::map<HWND, QImage*> areasBeingPainted;

} // namespace

QImage* paintAreaOf(HWND window) {
    auto found = areasBeingPainted.find(window);
    return found == areasBeingPainted.end() ? nullptr : found->second;
}

void paintWindowMessage(HWND window, QWidget* surface, const QRect& area) {
    WindowObject* record = windowRecord(window);
    if (record == nullptr)
        return;
    QImage image(surface->size(), QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    // Dialogs keep the look of the dialogs around them; other windows erase with their class.
    if (record->dialog == nullptr && record->background != nullptr) {
        QPainter eraser(&image);
        eraser.fillRect(area, brushColour(record->background));
    }
    areasBeingPainted[window] = &image;
    SendMessage(window, WM_PAINT, 0, 0);
    // The entry must go before the image does, as it points to a local variable.
    areasBeingPainted.erase(window);
    QPainter painter(surface);
    painter.setClipRect(area);
    painter.drawImage(0, 0, image);
    // The procedure may have destroyed its window, so the record is read again only if the window
    // is still live.
    if (isLiveWindow(window) && !record->canvas.isNull())
        painter.drawImage(0, 0, record->canvas);
}

} // namespace platform
