#include "save_question.h"

#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace frame {
int askSaveChanges() {
    if (!patchState().patchDirty) {
        return 0;
    }
    const int answer = MessageBox(nullptr, ".SCD file has changed - save first?", "Zandor!",
                                  MB_ICONQUESTION | MB_YESNOCANCEL | MB_TASKMODAL);
    if (frameState().hwndPage) {
        SetFocus(frameState().hwndPage);
    }
    if (answer == IDYES) {
        SendMessage(frameState().hwndMain, WM_COMMAND, cmd::kSave, 0);
        // Still changed: the save failed or its dialog was cancelled, and going on would
        // lose the changes the user asked to keep.
        if (patchState().patchDirty) {
            return IDCANCEL;
        }
    }
    return answer;
}

} // namespace frame
