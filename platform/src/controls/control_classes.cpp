#include "control_classes.h"

namespace platform {

std::span<const ControlClass> controlClasses() {
    return {};
}

} // namespace platform
