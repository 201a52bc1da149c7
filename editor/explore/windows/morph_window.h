// The Morph window: a bar from the current patch (A) to another (B, from a patch file). The
// module follows the bar, one data set a pause toward its latest position; "Keep" makes the
// morph the patch, "Cancel" puts the patch back on the module.
#pragma once

#include "gs/patch_store.h"
#include "platform/dialogs.h"
#include "platform/types.h"

namespace explore {

inline constexpr int kMorphBarId = 101;
inline constexpr int kMorphPositionId = 102;
inline constexpr int kMorphBNameId = 103;
inline constexpr int kMorphChooseBId = 104;
inline constexpr int kMorphKeepId = IDOK;

// Command "&Morph...": opens the window, or brings it to the front.
LRESULT morphCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// As "Cancel".
void closeMorph();
// The patch B of the open window, shown under `name`; the bar keeps its place.
void setMorphB(const gs::PatchStore& b, const char* name);

extern "C" BOOL FPMORPH(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace explore
