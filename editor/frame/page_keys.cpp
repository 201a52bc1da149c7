/*
 * Turns Ctrl with a digit from 1 to 9 into the command that opens an editor page, and returns true
 * when it has sent one.
 */
#include "page_keys.h"

#include "frame/frame_state.h"
#include "platform/keyboard.h"

namespace frame {
namespace {

struct PageKey {
    char key;
    WORD command;
};

constexpr PageKey kPageKeys[] = {
    {'1', 2247}, {'2', 2248}, {'3', 2249}, {'4', 2250}, {'5', 2251},
    {'6', 2252}, {'7', 2253}, {'8', 2245}, {'9', 2246},
};

} // namespace

bool pageKeyHook(const MSG& message) {
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0) {
        return false;
    }
    for (const PageKey& row : kPageKeys) {
        // VkKeyScan gives the key that types the digit on the current keyboard layout; its high
        // byte, the shift state, is dropped.
        if (LOBYTE(static_cast<WORD>(VkKeyScan(row.key))) == message.wParam) {
            SendMessage(frameState().hwndMain, WM_COMMAND, row.command, 0);
            return true;
        }
    }
    return false;
}

} // namespace frame
