// Setup "Packed Patch Transfer": whole-patch sends in runs of consecutive addresses, kept in
// KZQMIDI.INI as PackedSend. Single edits always send one parameter.
#pragma once

#include "platform/types.h"

namespace frame {

// The menu's check mark after the setting.
void showPackedTransfer();
// Switches the setting, writes it and shows it.
LRESULT packedTransferCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace frame
