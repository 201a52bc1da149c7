/*
 * Finds a handle's Qt widget through its window record, or gives null.
 */
#include "window_widget.h"

#include "../../platform/src/window_object.h"

QWidget* widgetOf(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? nullptr : record->widget.data();
}
