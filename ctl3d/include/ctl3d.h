// CTL3D.DLL: the one three-dimensional look of a program's dialogs.
#pragma once

#include "platform/types.h"

struct BrushObject;

extern "C" {

// The first registration gives the application its style and palette; every call succeeds.
BOOL Ctl3dRegister(HINSTANCE instance);
BOOL Ctl3dUnregister(HINSTANCE instance);
BOOL Ctl3dAutoSubclass(HINSTANCE instance);
BOOL Ctl3dSubclassDlg(HWND dialog, WORD flags);
// The system colours changed: the look is given again, so it stays the same.
BOOL Ctl3dColorChange();
// The brush a dialog's WM_CTLCOLOR answers with: the button face.
BrushObject* Ctl3dCtlColorEx(UINT message, WPARAM wParam, LPARAM lParam);
}

constexpr WORD CTL3D_ALL = 0xFFFF;
