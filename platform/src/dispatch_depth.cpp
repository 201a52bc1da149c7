#include "dispatch_depth.h"

#include "controls/control_classes.h"
#include "platform/window.h"

namespace platform {
namespace {

int depth = 0;
int modals = 0;

struct DepthScope {
    DepthScope() { ++depth; }
    ~DepthScope() { --depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

} // namespace

LRESULT callProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DepthScope scope;
    return procedure(window, message, wParam, lParam);
}

int procedureDepth() {
    return depth;
}

// A modal loop takes the mouse: what held it lets go first.
ModalScope::ModalScope() {
    endScrollBarTracking();
    ReleaseCapture();
    ++modals;
}
ModalScope::~ModalScope() {
    --modals;
}
int modalDepth() {
    return modals;
}

} // namespace platform
