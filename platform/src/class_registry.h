// The one registry of window classes of the process, shared by the program and its libraries.
#pragma once

#include "platform/window.h"

#include <QWidget>
#include <string>

namespace platform {

// Makes the Qt widget of a new window; parentWidget is null for a top-level window.
using WidgetFactory = QWidget* (*)(HWND window, const CREATESTRUCT& create, QWidget* parentWidget);

struct WindowClass {
    WNDCLASS fields;
    std::string name;
    std::string menuName;
    WidgetFactory makeWidget;
};

// A copy of the class registered under name (any case), or false.
bool findWindowClass(const char* name, WindowClass* found);
ATOM registerWindowClass(const WNDCLASS& fields, WidgetFactory makeWidget);
void unregisterClassesOf(HINSTANCE instance);

// The standard controls ("BUTTON", "EDIT", ...) register themselves through this.
void registerSystemClasses();

} // namespace platform
