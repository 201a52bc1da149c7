/*
 * Carries out the toolbar logic's requests as Win32 calls: commands go to the command window,
 * drawing and capture requests concern the toolbar's own window. Invalidating only marks an area,
 * and the painting follows with WM_PAINT, which updateNow brings about at once. Two free functions
 * read the system colours and a module's bitmap bytes.
 */
#include "window/window_services.h"

#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace kzqmidi {
namespace {

Rgb systemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

void PlatformToolBarWindow::sendCommand(WPARAM wParam, LPARAM lParam) {
    // SendMessage returns only after the command window has handled the command.
    SendMessage(commandWindow_, WM_COMMAND, wParam, lParam);
}

int PlatformToolBarWindow::controlId() const {
    return GetDlgCtrlID(window_);
}

void PlatformToolBarWindow::invalidateButton(const Rect& area) {
    const RECT rect{area.left, area.top, area.right, area.bottom};
    // FALSE keeps the background from being erased first, unlike in repaintAll.
    InvalidateRect(window_, &rect, FALSE);
}

void PlatformToolBarWindow::repaintAll() {
    InvalidateRect(window_, nullptr, TRUE);
}

void PlatformToolBarWindow::updateNow() {
    UpdateWindow(window_);
}

void PlatformToolBarWindow::captureMouse() {
    SetCapture(window_);
}

void PlatformToolBarWindow::releaseMouse() {
    ReleaseCapture();
}

SystemColours currentSystemColours() {
    // Matched to the members of SystemColours by position, so the order matters.
    return {systemColour(COLOR_BTNFACE),      systemColour(COLOR_BTNSHADOW),
            systemColour(COLOR_BTNHIGHLIGHT), systemColour(COLOR_WINDOWFRAME),
            systemColour(COLOR_BTNTEXT),      systemColour(COLOR_HIGHLIGHT),
            systemColour(COLOR_WINDOW)};
}

std::optional<ResourceBytes> moduleBitmap(HINSTANCE module, int resourceId) {
    HRSRC resource = FindResource(module, MAKEINTRESOURCE(resourceId), RT_BITMAP);
    if (resource == nullptr)
        return std::nullopt;
    GlobalBlock* loaded = LoadResource(module, resource);
    if (loaded == nullptr)
        return std::nullopt;
    const void* bytes = LockResource(loaded);
    // The size in bytes of the resource, which starts at the bitmap's info header: RT_BITMAP data
    // has no file header.
    const DWORD size = SizeofResource(module, resource);
    // The block only views the module's own bytes, which stay while the module is loaded.
    FreeResource(loaded);
    if (bytes == nullptr)
        return std::nullopt;
    return ResourceBytes{bytes, size};
}

} // namespace kzqmidi
