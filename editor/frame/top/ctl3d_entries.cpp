/*
 * Loads CTL3D.DLL and pairs each export name with a field of the shared ctl3d table, whose
 * pointers stay null until bindCtl3d has run.
 */
#include "ctl3d_entries.h"

#include "platform/resources.h"

#include <iterator>

namespace frame {
bool bindCtl3d() {
    HINSTANCE library = LoadLibrary("CTL3D.DLL");
    if (library == nullptr) {
        return false;
    }
    // A new entry needs a row here as well as a field in Ctl3dEntries.
    const EntryBinding rows[] = {
        bindingRow("Ctl3dRegister", ctl3d.registerApp),
        bindingRow("Ctl3dUnregister", ctl3d.unregisterApp),
        bindingRow("Ctl3dAutoSubclass", ctl3d.autoSubclass),
        bindingRow("Ctl3dSubclassDlg", ctl3d.subclassDlg),
        bindingRow("Ctl3dColorChange", ctl3d.colorChange),
        bindingRow("Ctl3dCtlColorEx", ctl3d.ctlColorEx),
    };
    return BindLibraryEntries(library, rows, std::size(rows)) != FALSE;
}

} // namespace frame
