// The table of standard control classes: name, window procedure and widget.
#pragma once

#include "../class_registry.h"

#include <span>

namespace platform {

struct ControlClass {
    const char* name;
    WNDPROC procedure;
    WidgetFactory makeWidget;
};

std::span<const ControlClass> controlClasses();

// Tells the control's parent, as WM_COMMAND with the notification code.
void notifyParent(HWND control, WORD code);

QWidget* makeButton(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
QWidget* makeStatic(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
QWidget* makeEdit(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
QWidget* makeScrollBar(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Ends what a pressed scroll bar is doing (auto-repeat, dragging), as when it loses the mouse.
void endScrollBarTracking();
QWidget* makeComboBox(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
QWidget* makeListBox(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
QWidget* makeListView(HWND window, const CREATESTRUCT& create, QWidget* parent);
LRESULT listViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
