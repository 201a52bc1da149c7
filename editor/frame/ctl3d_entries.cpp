/*
 * Loads CTL3D.DLL and ties its entry points, by name, to the function pointers in ctl3d; the
 * result is false when the library cannot be loaded or BindLibraryEntries reports failure.
 */
#include "ctl3d_entries.h"

#include "platform/resources.h"

#include <iterator>

namespace frame {
namespace {

// Passing the slot's address untyped lets pointers of differing function types be filled through
// one table.
template <typename Entry> EntryBinding row(const char* name, Entry& slot) {
    return {name, reinterpret_cast<void**>(&slot)};
}

} // namespace

bool bindCtl3d() {
    HINSTANCE library = LoadLibrary("CTL3D.DLL");
    if (library == nullptr) {
        return false;
    }
    const EntryBinding rows[] = {
        row("Ctl3dRegister", ctl3d.registerApp),      row("Ctl3dUnregister", ctl3d.unregisterApp),
        row("Ctl3dAutoSubclass", ctl3d.autoSubclass), row("Ctl3dSubclassDlg", ctl3d.subclassDlg),
        row("Ctl3dColorChange", ctl3d.colorChange),   row("Ctl3dCtlColorEx", ctl3d.ctlColorEx),
    };
    return BindLibraryEntries(library, rows, std::size(rows)) != FALSE;
}

} // namespace frame
