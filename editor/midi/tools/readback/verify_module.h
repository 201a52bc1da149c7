// MIDI "Verify Module...": reads the module back as Read from Module does and lists, in the
// window "Verify Module", every entry where it differs from the current patch, which stays
// as it is. "Send Differences" sends just those entries, then verifies again.
#pragma once

#include "platform/types.h"

#include <string>

namespace midi {

inline constexpr int kVerifyListId = 101;
inline constexpr int kSendDifferencesId = 102;

inline constexpr const char* kModuleHoldsPatch = "The module holds the patch.";

LRESULT verifyModuleCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// After a whole-patch send while Setup "Verify after Send" is on: the window opens only when
// the module differs, and a block that does not answer is named.
void verifyAfterWholePatchSend();
void closeVerifyWindow();

extern "C" BOOL FPVERIFYMODULE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
