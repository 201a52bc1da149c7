#include "resource_picture.h"

#include "frame_values.h"
#include "platform/gdi.h"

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

LoadedPicture loaded;

void load(HWND window, const char* name) {
    loaded.picture = LoadBitmap(hResLib, name);
    BITMAP header{};
    GetObject(loaded.picture, sizeof header, &header);
    loaded.width = header.bmWidth;
    loaded.height = header.bmHeight;
    loaded.window = window;
    loaded.windowDc = GetDC(window);
    loaded.memoryDc = CreateCompatibleDC(loaded.windowDc);
    loaded.previous = SelectObject(loaded.memoryDc, loaded.picture);
}

void release() {
    if (loaded.picture == nullptr) {
        return;
    }
    SelectObject(loaded.memoryDc, loaded.previous);
    DeleteDC(loaded.memoryDc);
    ReleaseDC(loaded.window, loaded.windowDc);
    DeleteObject(loaded.picture);
    loaded = LoadedPicture{};
}

} // namespace

void drawResourcePicture(HWND window, const char* name, PicturePhase phase, int x, int y) {
    switch (phase) {
    case PicturePhase::LoadAndDraw:
        load(window, name);
        [[fallthrough]];
    case PicturePhase::Draw:
        if (loaded.memoryDc != nullptr) {
            BitBlt(loaded.windowDc, x, y, loaded.width, loaded.height, loaded.memoryDc, 0, 0,
                   SRCCOPY);
        }
        break;
    case PicturePhase::Release:
        release();
        break;
    }
}

} // namespace frame
