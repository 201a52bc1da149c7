#include "scale_receive_page.h"

#include "commit.h"
#include "frame/dialog_services.h"
#include "frame/frame_values.h"
#include "gs/param_editors.h"
#include "page_framework.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"

namespace pages {
namespace {

constexpr int kFirstSwitchId = 4377;
constexpr int kLastSwitchId = 4392;
constexpr int kPictureX = 406;
constexpr int kPictureY = 0;

// The loaded picture, from the page's initialisation until it is closed.
struct SmallPicture {
    HWND window = nullptr;
    HDC windowDc = nullptr;
    HDC memoryDc = nullptr;
    HGDIOBJ previous = nullptr;
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
};

SmallPicture picture;

void drawPicture() {
    if (picture.memoryDc != nullptr) {
        BitBlt(picture.windowDc, kPictureX, kPictureY, picture.width, picture.height,
               picture.memoryDc, 0, 0, SRCCOPY);
    }
}

void loadPicture(HWND page) {
    releaseSmallPicture();
    picture.bitmap = LoadBitmap(frame::hResLib, "SmallZanBMP");
    if (picture.bitmap == nullptr) {
        return;
    }
    BITMAP header{};
    GetObject(picture.bitmap, sizeof header, &header);
    picture.width = header.bmWidth;
    picture.height = header.bmHeight;
    picture.window = page;
    picture.windowDc = GetDC(page);
    picture.memoryDc = CreateCompatibleDC(picture.windowDc);
    picture.previous = SelectObject(picture.memoryDc, picture.bitmap);
    drawPicture();
}

void switchClicked(HWND page, int id) {
    const int number = id - gs::controlId(0);
    frame::valueTable[number] = static_cast<std::int16_t>(1 - frame::valueTable[number]);
    CheckDlgButton(page, id, frame::valueTable[number] != 0 ? BST_CHECKED : BST_UNCHECKED);
    commitValue(number, frame::curPartBlock);
}

} // namespace

void releaseSmallPicture() {
    if (picture.bitmap == nullptr) {
        return;
    }
    if (picture.memoryDc != nullptr) {
        SelectObject(picture.memoryDc, picture.previous);
        DeleteDC(picture.memoryDc);
        ReleaseDC(picture.window, picture.windowDc);
    }
    DeleteObject(picture.bitmap);
    picture = SmallPicture{};
}

} // namespace pages

extern "C" BOOL FPSTRF(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        frame::placeWindow(page, frame::Placement::BelowMainWindow);
        pages::buildPage(page);
        ShowWindow(page, SW_SHOW);
        pages::loadPicture(page);
        return TRUE;
    case WM_VSCROLL:
        return pages::scrollParam(page, static_cast<WORD>(wParam),
                                  static_cast<short>(LOWORD(lParam)),
                                  GetDlgItem(page, HIWORD(lParam)), true);
    case WM_PAINT:
        pages::drawPicture();
        return FALSE;
    case WM_COMMAND: {
        const int id = static_cast<int>(wParam);
        if (id >= pages::kFirstSwitchId && id <= pages::kLastSwitchId) {
            pages::switchClicked(page, id);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}
