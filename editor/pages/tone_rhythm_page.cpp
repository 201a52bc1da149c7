/*
 * Runs the page on which each Part's type is chosen, and checks the voice reserve limit. Opening
 * the page loads the blocks one after another into the shared value table to set the radio
 * buttons. A click then goes through the same table: the block is loaded, its type replaced and
 * the value committed.
 */
#include "tone_rhythm_page.h"

#include "commit.h"
#include "frame/base/dialog_services.h"
#include "frame/base/patch_state.h"
#include "page_framework.h"
#include "part_type_buttons.h"
#include "platform/dialogs.h"

namespace pages {
namespace {

constexpr UINT kMessageTooManyVoices = 2002;
// Commands from identifiers above this are the Part-type buttons.
constexpr int kLastNonButtonId = 3324;

void checkPartTypeButton(HWND page, int block, int partType) {
    CheckRadioButton(page, partTypeButtonId(block, 0), partTypeButtonId(block, 2),
                     partTypeButtonId(block, partType));
}

// The id holds both column and choice: kPartTypeButtonBase + 1502 gives block 15 and Part type 2.
void partTypeClicked(HWND page, int id) {
    const int block = (id - kPartTypeButtonBase) / 100;
    const int partType = (id - kPartTypeButtonBase) % 100;
    frame::patchState().curPartBlock = block;
    // Loading fills the table with the block's stored values, so the new type must be written
    // after it or it would be lost.
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, block);
    frame::patchState().valueTable[gs::kParamPartType] = static_cast<std::int16_t>(partType);
    // Whichever of the three buttons was clicked, id - 2 to id + 2 covers its whole group. The
    // next column's ids lie 100 away, so none of them is touched.
    CheckRadioButton(page, id - 2, id + 2, id);
    commitValue(gs::kParamPartType, block);
}

} // namespace

void refreshPartTypes(HWND page) {
    for (int b = 0; b < gs::kBlockCount; ++b) {
        gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, b);
        checkPartTypeButton(page, b, frame::patchState().valueTable[gs::kParamPartType]);
    }
}

// Sums the table with `value` standing in for the entry `number`, and leaves the table unchanged.
// With 22 in the other entries, 2 passes (24) and 3 is refused (25).
bool checkVoiceReserve(int number, int value) {
    int total = 0;
    for (int n = gs::kParamVoiceReserve; n < gs::kParamVoiceReserve + gs::kVoiceReserveCount; ++n) {
        total += n == number ? value : frame::patchState().valueTable[n];
    }
    if (total <= kVoiceReserveLimit) {
        return true;
    }
    frame::showMessage(frame::MessageKind::Error, kMessageTooManyVoices);
    return false;
}

} // namespace pages

extern "C" BOOL FPTRVR(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        frame::placeWindow(page, frame::Placement::BelowMainWindow);
        pages::refreshPartTypes(page);
        pages::buildPage(page);
        ShowWindow(page, SW_SHOW);
        return TRUE;
    case WM_VSCROLL:
        // Here lParam carries the scroll position in its low word and the bar's control id in its
        // high word, not a window handle.
        return pages::scrollParam(page, static_cast<WORD>(wParam),
                                  static_cast<short>(LOWORD(lParam)),
                                  GetDlgItem(page, HIWORD(lParam)), true);
    case WM_COMMAND:
        if (static_cast<int>(wParam) > pages::kLastNonButtonId) {
            pages::partTypeClicked(page, static_cast<int>(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
