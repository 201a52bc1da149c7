/*
 * Draws bitmaps from the resource library into windows and keeps each loaded until its window
 * releases it. frameState().pictures holds at most one record per window, found by its handle. A
 * window loads and draws first, may then draw again as often as it needs, and must release while
 * it still exists, since its device context is held all that time.
 */
#include "resource_picture.h"

#include "frame/base/frame_state.h"
#include "platform/gdi.h"

#include <algorithm>
#include <vector>

namespace frame {
namespace {

// The pointer leads into the vector, so it is good only until a picture is added or removed.
LoadedPicture* pictureOf(HWND window) {
    const auto found =
        std::find_if(frameState().pictures.begin(), frameState().pictures.end(),
                     [window](const LoadedPicture& p) { return p.window == window; });
    return found == frameState().pictures.end() ? nullptr : &*found;
}

void release(HWND window) {
    LoadedPicture* loaded = pictureOf(window);
    if (loaded == nullptr) {
        return;
    }
    // The old bitmap goes back first, because a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(loaded->memoryDc, loaded->previous);
    DeleteDC(loaded->memoryDc);
    ReleaseDC(loaded->window, loaded->windowDc);
    DeleteObject(loaded->picture);
    // Comes last, as loaded points at the very record being erased; its distance from the start of
    // the vector gives the index.
    frameState().pictures.erase(frameState().pictures.begin() +
                                (loaded - frameState().pictures.data()));
}

void load(HWND window, const char* name) {
    // Without this a second load would leave two records for the window, and pictureOf would go on
    // finding the older one.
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
    frameState().pictures.push_back(loaded);
}

} // namespace

void drawResourcePicture(HWND window, const char* name, PicturePhase phase, int x, int y) {
    switch (phase) {
    case PicturePhase::LoadAndDraw:
        load(window, name);
        [[fallthrough]];
    case PicturePhase::Draw:
        // Drawing or releasing without a loaded picture does nothing.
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
