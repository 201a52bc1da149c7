// The dialog "Randomize": which Parts, which groups of values and how far they move; each
// press of "Randomize" is one edit of the patch, sent and undone as one.
#pragma once

#include "platform/dialogs.h"
#include "platform/types.h"

namespace explore {

inline constexpr int kRandomizeAllPartsId = 101;
inline constexpr int kRandomizeSelectedPartId = 102;
inline constexpr int kRandomizeFirstGroupId = 110; // one check box a group, in group order
inline constexpr int kRandomizeChangeBarId = 120;
inline constexpr int kRandomizeChangeLabelId = 121;
inline constexpr int kRandomizePressId = IDOK;

// Command "Rando&mize...".
LRESULT randomizeCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// One press with the choice as it stands; false when no group is chosen.
bool randomizeOnce();

extern "C" BOOL FPRANDOMIZE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace explore
