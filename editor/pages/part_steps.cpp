/*
 * Selects a neighbouring Part by sending the main window the command of that Part's button, so the
 * change takes the same path as a click.
 */
#include "part_steps.h"

#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/param_numbers.h"
#include "page_table.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace pages {
namespace {

void stepPart(int delta) {
    const int block = frame::patchState().curPartBlock;
    SetFocus(frame::frameState().hwndMain);
    // Focusing the main window must not change the Part on the way.
    frame::patchState().curPartBlock = block;
    // Adding the block count keeps the remainder from going negative: Part 1 stepped by -1 gives
    // 15 % 16 + 1 = 16.
    const int part = (gs::blockToPart(block) - 1 + delta + gs::kBlockCount) % gs::kBlockCount + 1;
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPartButtonBase + part,
                MAKELPARAM(cmd::kPartButtonBase, 0));
}

} // namespace

void previousPart() {
    stepPart(-1);
}

void nextPart() {
    stepPart(+1);
}

} // namespace pages
