#include "midi/tools/readback/module_patch.h"

#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "pages/patch_send.h"
#include "pages/undo_steps.h"

namespace midi {

void takeModulePatch(const gs::ModuleImage& image) {
    gs::applyModuleImage(frame::patchState().patchStore, image);
    frame::patchState().patchDirty = true;
    // The module holds it already: shown, not sent back.
    pages::showRestoredPatch(false);
    pages::noteWholePatchStep();
}

} // namespace midi
