// Undo and Redo of the patch: every edit and every whole-patch change is a step; undoing a
// step restores the patch before it, sends what it restores and shows it on the open page.
// The steps live in the patch record.
#pragma once

#include "gs/patch_history.h"
#include "platform/types.h"

namespace pages {

// The current patch as its raw stream.
gs::PatchStream currentPatchStream();

// After one edit was stored; `gesture` for an edit that a held or dragged scroll bar makes,
// which stays one step until endEditGesture.
void noteParameterStep(int number, int block, bool gesture);
void endEditGesture();
// After the patch was replaced as a whole.
void noteWholePatchStep();
// The patch as it stands equals its file (or the defaults of New).
void noteSavedPatch();
// The start of a run: no steps.
void forgetSteps();

LRESULT undoCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT redoCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace pages
