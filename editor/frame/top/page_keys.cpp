/*
 * Compares key messages with a table of digits and turns a match into the page's command, sent to
 * the main window.
 */
#include "page_keys.h"

#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "platform/keyboard.h"

namespace frame {
namespace {

struct PageKey {
    char key;
    WORD command;
};

constexpr PageKey kPageKeys[] = {
    {'1', cmd::kPageBasic1},       {'2', cmd::kPageBasic2},  {'3', cmd::kPageToneRhythm},
    {'4', cmd::kPageScaleReceive}, {'5', cmd::kPageModBend}, {'6', cmd::kPageAftertouch},
    {'7', cmd::kPageControllers},  {'8', cmd::kPageMaster},  {'9', cmd::kPageReverbChorus},
};

} // namespace

bool pageKeyHook(const MSG& message) {
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) {
        return false;
    }
    for (const PageKey& row : kPageKeys) {
        // VkKeyScan puts the shift state in the high byte. Dropping it lets the key match on
        // layouts where digits need Shift.
        if (LOBYTE(static_cast<WORD>(VkKeyScan(row.key))) == message.wParam) {
            SendMessage(frameState().hwndMain, WM_COMMAND, row.command, 0);
            return true;
        }
    }
    return false;
}

} // namespace frame
