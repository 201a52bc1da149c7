/*
 * Shows bitmaps from the resource library in dialogs, keeping one loaded picture per window in a
 * list between paints. LoadAndDraw loads and draws, Draw copies the kept picture to the window
 * again, and Release frees it; a Draw with no loaded picture does nothing. A window needs its
 * Release before it is destroyed, since its device context is held from the load on.
 */
#include "resource_picture.h"

#include "frame/frame_state.h"
#include "platform/gdi.h"

#include <algorithm>
#include <vector>

namespace frame {
namespace {

struct LoadedPicture {
    HWND window = nullptr;
    HDC windowDc = nullptr;
    HDC memoryDc = nullptr;
    HGDIOBJ previous = nullptr;
    HBITMAP picture = nullptr;
    int width = 0;
    int height = 0;
};

// One picture a window: the About box can open over the Scale Tuning page, whose picture
// stays loaded meanwhile.
std::vector<LoadedPicture> pictures;

LoadedPicture* pictureOf(HWND window) {
    const auto found =
        std::find_if(pictures.begin(), pictures.end(),
                     [window](const LoadedPicture& p) { return p.window == window; });
    return found == pictures.end() ? nullptr : &*found;
}

void release(HWND window) {
    LoadedPicture* loaded = pictureOf(window);
    if (loaded == nullptr) {
        return;
    }
    // The previous bitmap goes back first, because GDI does not delete a bitmap that is still
    // selected into a device context.
    SelectObject(loaded->memoryDc, loaded->previous);
    DeleteDC(loaded->memoryDc);
    ReleaseDC(loaded->window, loaded->windowDc);
    DeleteObject(loaded->picture);
    // Comes last: erasing invalidates loaded, whose offset from the start of the vector gives the
    // position.
    pictures.erase(pictures.begin() + (loaded - pictures.data()));
}

void load(HWND window, const char* name) {
    // A second load for the same window replaces the first, which keeps the list at one entry per
    // window.
    release(window);
    LoadedPicture loaded;
    loaded.picture = LoadBitmap(frameState().hResLib, name);
    BITMAP header{};
    GetObject(loaded.picture, sizeof header, &header);
    loaded.width = header.bmWidth;
    loaded.height = header.bmHeight;
    loaded.window = window;
    loaded.windowDc = GetDC(window);
    loaded.memoryDc = CreateCompatibleDC(loaded.windowDc);
    loaded.previous = SelectObject(loaded.memoryDc, loaded.picture);
    pictures.push_back(loaded);
}

} // namespace

void drawResourcePicture(HWND window, const char* name, PicturePhase phase, int x, int y) {
    switch (phase) {
    case PicturePhase::LoadAndDraw:
        load(window, name);
        [[fallthrough]];
    case PicturePhase::Draw:
        if (const LoadedPicture* loaded = pictureOf(window); loaded != nullptr) {
            BitBlt(loaded->windowDc, x, y, loaded->width, loaded->height, loaded->memoryDc, 0, 0,
                   SRCCOPY);
        }
        break;
    case PicturePhase::Release:
        release(window);
        break;
    }
}

} // namespace frame
