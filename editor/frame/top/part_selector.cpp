/*
 * Moves the editor to another Part by changing the shared current block and then bringing
 * everything that follows it up to date.
 */
#include "part_selector.h"

#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/param_numbers.h"
#include "midi/tools/keyboard/keyboard_window.h"
#include "pages/page_framework.h"
#include "platform/dialogs.h"
#include "resources/resource_ids.h"

namespace frame {

LRESULT selectPart(int part) {
    if (part < 1 || part > 16) {
        return 0;
    }
    const int block = gs::partToBlock(part);
    // Clicking the current Part again reloads nothing.
    if (block == patchState().curPartBlock) {
        return 1;
    }
    patchState().curPartBlock = block;
    CheckRadioButton(frameState().hwndMain, resources::kFirstPartButtonId,
                     resources::kLastPartButtonId, resources::kToolBarId + part);
    // The new block's values must be loaded before the page is refreshed.
    gs::loadValueTable(patchState().patchStore, patchState().valueTable, block);
    // The page refills its instrument list when the new Part is of the other type.
    pages::refreshPage(frameState().hwndPage);
    midi::keyboardFollowPart();
    return 1;
}

} // namespace frame
