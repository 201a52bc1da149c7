/*
 * Holds the table of standard control classes and passes a control's notifications to its parent
 * window.
 */
#include "control_classes.h"

#include "../window_object.h"
#include "platform/messages.h"

namespace platform {
namespace {

constexpr ControlClass table[] = {
    {"BUTTON", buttonProc, makeButton},
    {"STATIC", staticProc, makeStatic},
    {"EDIT", editProc, makeEdit},
    {"SCROLLBAR", scrollBarProc, makeScrollBar},
    {"COMBOBOX", comboBoxProc, makeComboBox},
    {"LISTBOX", listBoxProc, makeListBox},
    {"SysListView32", listViewProc, makeListView},
};

} // namespace

std::span<const ControlClass> controlClasses() {
    return table;
}

// A control without a record or a parent notifies no one. The code travels in the high word of
// lParam, with the low word 0.
void notifyParent(HWND control, WORD code) {
    WindowObject* record = windowRecord(control);
    if (record == nullptr || record->parent == nullptr)
        return;
    SendMessage(record->parent, WM_COMMAND, static_cast<WPARAM>(record->id & 0xFFFF),
                MAKELPARAM(0, code));
}

} // namespace platform
