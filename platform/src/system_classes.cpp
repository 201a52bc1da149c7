// The standard control classes every dialog may name.
#include "class_registry.h"
#include "controls/control_classes.h"

namespace platform {

void registerSystemClasses() {
    static bool registered = false;
    if (registered)
        return;
    // Set before the loop, so that a call made during registration returns at once.
    registered = true;
    for (const ControlClass& control : controlClasses()) {
        // Fields not filled in below stay zero, so these classes have no extra bytes and no
        // background brush.
        WNDCLASS fields{};
        fields.style = CS_GLOBALCLASS;
        fields.lpfnWndProc = control.procedure;
        fields.lpszClassName = control.name;
        registerWindowClass(fields, control.makeWidget);
    }
}

} // namespace platform
