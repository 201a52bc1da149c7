// ZanMeter.DLL: its start routine registers the class "meter"; its exit procedure removes it.
#include "meter.h"

#include "platform/gdi.h"
#include "platform/window.h"

#include <algorithm>

namespace {

// Set once the class is registered, for WEP to unregister it under the same instance.
HINSTANCE meterInstance = nullptr;

void fill(HDC dc, const RECT& rect, int colourIndex) {
    // Empty parts are normal: nothing done, everything done, or a window too small to have an
    // inside.
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(GetSysColor(colourIndex));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// A one-pixel frame, the part done in the highlight colour, the rest in the window colour.
void paintMeter(HWND window) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    // The whole area is painted in the frame colour first; the two fills below cover everything
    // but its one-pixel edge.
    fill(dc, client, COLOR_WINDOWFRAME);
    const RECT inside = {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    const int range = GetWindowWord(window, meterRangeWord);
    // A position beyond the range is drawn as a full bar.
    const int done = std::min<int>(GetWindowWord(window, meterPositionWord), range);
    const int width = inside.right - inside.left;
    // A range of 0 would divide by zero and is drawn as empty. Width 200 with 3 of 8 steps done
    // gives 75 pixels.
    const int doneWidth = range > 0 ? width * done / range : 0;
    fill(dc, {inside.left, inside.top, inside.left + doneWidth, inside.bottom}, COLOR_HIGHLIGHT);
    fill(dc, {inside.left + doneWidth, inside.top, inside.right, inside.bottom}, COLOR_WINDOW);
    EndPaint(window, &paint);
}

LRESULT meterWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case MTR_SETRANGE:
        // The state lives in the window's own extra bytes, so several meters can share this
        // procedure. The new value shows at the next WM_PAINT.
        SetWindowWord(window, meterRangeWord, static_cast<WORD>(wParam));
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case MTR_SETPOSITION:
        SetWindowWord(window, meterPositionWord, static_cast<WORD>(wParam));
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintMeter(window);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

extern "C" int LibMain(HINSTANCE instance) {
    WNDCLASS meterClass{};
    // A global class can be used by other modules than this DLL. The redraw styles repaint the
    // whole bar on resizing, since its length depends on the width.
    meterClass.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    meterClass.lpfnWndProc = meterWindowProc;
    // Room for the two 16-bit words. Windows clears them, so a new meter starts with range 0.
    meterClass.cbWndExtra = meterWindowBytes;
    meterClass.hInstance = instance;
    meterClass.lpszClassName = meterClassName;
    if (RegisterClass(&meterClass) == 0) {
        return 0;
    }
    meterInstance = instance;
    return 1;
}

extern "C" int WEP(int) {
    UnregisterClass(meterClassName, meterInstance);
    meterInstance = nullptr;
    return 1;
}
