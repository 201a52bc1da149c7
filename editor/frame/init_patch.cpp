#include "init_patch.h"

#include "frame_values.h"
#include "gs/param_numbers.h"
#include "gs/patch_engine.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace frame {

constexpr WORD kBasicPartSettings1 = 2247;
constexpr WORD kNewPatch = 1225;

bool initPatch() {
    gs::initPatchDefaults(patchStore);
    hwndPage = nullptr;
    ShowWindow(hwndMain, SW_SHOW);
    gs::PatchOpIo io;
    gs::patchOp(patchStore, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    // New sends the whole patch to the module; both commands work once the editor pages and
    // the file commands are built, and until then say so through the dispatcher.
    SendMessage(hwndMain, WM_COMMAND, kBasicPartSettings1, 0);
    SendMessage(hwndMain, WM_COMMAND, kNewPatch, 0);
    return true;
}

} // namespace frame
