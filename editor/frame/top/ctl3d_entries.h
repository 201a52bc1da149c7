// The editor's binding to CTL3D.DLL, loaded when the program starts from the program's
// directory or the system directory where the installer puts it.
#pragma once

#include "ctl3d.h"

namespace frame {

struct Ctl3dEntries {
    decltype(&Ctl3dRegister) registerApp = nullptr;
    decltype(&Ctl3dUnregister) unregisterApp = nullptr;
    decltype(&Ctl3dAutoSubclass) autoSubclass = nullptr;
    decltype(&Ctl3dSubclassDlg) subclassDlg = nullptr;
    decltype(&Ctl3dColorChange) colorChange = nullptr;
    decltype(&Ctl3dCtlColorEx) ctlColorEx = nullptr;
};

inline Ctl3dEntries ctl3d;

// Loads the library and binds every entry; false when the file or an entry is missing.
bool bindCtl3d();

} // namespace frame
