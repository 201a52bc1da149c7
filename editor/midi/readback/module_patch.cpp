/*
 * Copies a module image into the patch store, marking it dirty before the pages show it.
 */
#include "midi/readback/module_patch.h"

#include "frame/frame_values.h"
#include "pages/patch_send.h"

namespace midi {

void takeModulePatch(const gs::ModuleImage& image) {
    gs::applyModuleImage(frame::patchStore, image);
    frame::patchDirty = true;
    pages::showReplacedPatch();
}

} // namespace midi
