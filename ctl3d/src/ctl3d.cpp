#include "ctl3d.h"

#include "platform/gdi.h"
#include "three_d_look.h"

namespace {

int registrations = 0;

} // namespace

BOOL Ctl3dRegister(HINSTANCE) {
    if (registrations++ == 0)
        ctl3d::applyLook();
    return TRUE;
}

// The look stays until the program ends: the style belongs to the application once given.
BOOL Ctl3dUnregister(HINSTANCE) {
    if (registrations > 0)
        --registrations;
    return TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE) {
    return TRUE;
}

BOOL Ctl3dSubclassDlg(HWND, WORD) {
    return TRUE;
}

BOOL Ctl3dColorChange() {
    if (registrations > 0)
        ctl3d::applyLook();
    return TRUE;
}

BrushObject* Ctl3dCtlColorEx(UINT, WPARAM, LPARAM) {
    return SystemColourBrush(COLOR_BTNFACE);
}
