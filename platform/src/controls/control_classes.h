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

} // namespace platform
