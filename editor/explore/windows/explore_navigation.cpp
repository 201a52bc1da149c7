/*
 * Offers a message to the Mixer, then to the Morph window, skipping a null handle, until one takes
 * it.
 */
#include "explore/windows/explore_navigation.h"

#include "explore/windows/explore_state.h"
#include "platform/dialogs.h"

namespace explore {

bool exploreDialogMessage(MSG& message) {
    for (HWND window : {exploreState().mixer.window, exploreState().morph.window}) {
        if (window != nullptr && IsDialogMessage(window, &message)) {
            return true;
        }
    }
    return false;
}

} // namespace explore
