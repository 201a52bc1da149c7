#include "exports.h"
#include "window/toolbar_procedure.h"

namespace kzqmidi {

bool registerToolBarClass(HINSTANCE library) {
    WNDCLASS existing{};
    if (GetClassInfo(library, TOOLBAR_CLASS_NAME, &existing))
        return true;
    const WNDCLASS toolBarClass{
        CS_GLOBALCLASS | CS_DBLCLKS,
        TOOLBARWNDPROC,
        0,
        // Room for the state's address, which two bytes no longer hold.
        static_cast<int>(sizeof(std::intptr_t)),
        library,
        nullptr,
        nullptr,
        SystemColourBrush(COLOR_BTNFACE),
        nullptr,
        TOOLBAR_CLASS_NAME,
    };
    return RegisterClass(&toolBarClass) != 0;
}

} // namespace kzqmidi
