// Setup "Verify after Send": every whole-patch send is followed by a Verify whose window
// opens only when the module differs; kept in KZQMIDI.INI as VerifyAfterSend.
#pragma once

#include "platform/types.h"

namespace frame {

// The menu's check mark after the setting.
void showVerifyAfterSend();
// Switches the setting, writes it and shows it.
LRESULT verifyAfterSendCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace frame
