// The answers tests give in place of a person.
#pragma once

#include "platform/testing.h"

namespace platform {

const MessageBoxResponder& messageBoxResponder();
const FileDialogResponder& fileDialogResponder();
// The screen size tests asked for, or an empty size for the real screen.
std::pair<int, int> screenSizeForTesting();

} // namespace platform
