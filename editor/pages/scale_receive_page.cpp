/*
 * Handles the dialog that combines receive switches, vertical scale-tuning bars and a picture.
 * Building and scrolling are left to the shared page code; only the switches and the picture are
 * handled here. A switch click updates the value table first, then the check mark, then commits
 * the edit.
 */
#include "scale_receive_page.h"

#include "commit.h"
#include "frame/base/dialog_services.h"
#include "frame/base/patch_state.h"
#include "frame/base/resource_picture.h"
#include "gs/control_ids.h"
#include "page_framework.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace pages {
namespace {

// Sixteen consecutive ids; a command in this range is taken as a switch click.
constexpr int kFirstSwitchId = 4377;
constexpr int kLastSwitchId = 4392;
constexpr int kPictureX = 406;
constexpr int kPictureY = 0;

constexpr const char* kPictureName = "SmallZanBMP";

void switchClicked(HWND page, int id) {
    const int number = id - gs::controlId(0);
    // Turns 0 into 1 and 1 into 0, so the stored value must be one of these two. The check mark is
    // then set from the table, which keeps the two in step.
    frame::patchState().valueTable[number] =
        static_cast<std::int16_t>(1 - frame::patchState().valueTable[number]);
    CheckDlgButton(page, id,
                   frame::patchState().valueTable[number] != 0 ? BST_CHECKED : BST_UNCHECKED);
    commitValue(number, frame::patchState().curPartBlock);
}

} // namespace

// Uses the same picture name as the load, so that the two calls refer to one resource.
void releaseSmallPicture(HWND page) {
    frame::drawResourcePicture(page, kPictureName, frame::PicturePhase::Release, 0, 0);
}

} // namespace pages

extern "C" BOOL FPSTRF(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        frame::placeWindow(page, frame::Placement::BelowMainWindow);
        pages::buildPage(page);
        ShowWindow(page, SW_SHOW);
        frame::drawResourcePicture(page, pages::kPictureName, frame::PicturePhase::LoadAndDraw,
                                   pages::kPictureX, pages::kPictureY);
        return TRUE;
    case WM_VSCROLL:
        return pages::scrollParam(page, static_cast<WORD>(wParam),
                                  static_cast<short>(LOWORD(lParam)),
                                  GetDlgItem(page, HIWORD(lParam)), true);
    case WM_PAINT:
        frame::drawResourcePicture(page, pages::kPictureName, frame::PicturePhase::Draw,
                                   pages::kPictureX, pages::kPictureY);
        // FALSE leaves the message to the dialog's default handling after the picture is drawn.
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
