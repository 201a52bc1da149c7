// The toolbar's window procedure and its class.
#pragma once

#include "exports.h"
#include "kzqmidi/toolbar.h"
#include "platform/window.h"

namespace kzqmidi {

// Registers "KZQMIDI_ToolBar" for every module unless a class of that name exists. False
// when the registration failed.
bool registerToolBarClass(HINSTANCE library);

} // namespace kzqmidi

extern "C" KZQMIDI_EXPORT LRESULT TOOLBARWNDPROC(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam);
