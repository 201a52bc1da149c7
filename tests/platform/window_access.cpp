/*
 * Finds the widget or the child windows behind a window handle through the platform's own records;
 * a handle without a record gives a null widget.
 */
#include "window_access.h"

#include "../../platform/src/window_object.h"

QWidget* widgetOf(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? nullptr : record->widget.data();
}

std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND window : platform::liveWindows()) {
        // In Win32 GetParent also returns a popup's owner, so WS_CHILD is tested too.
        if (GetParent(window) == parent && (platform::windowRecord(window)->style & WS_CHILD))
            children.push_back(window);
    }
    return children;
}
