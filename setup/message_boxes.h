// SETUP's message boxes on the platform: task-modal, without owner.
#pragma once

#include "setup/setup_dialogs.h"

#include <span>
#include <string>

namespace setup {

// The formatted text of the message number, captioned "SETUP Zandor!".
Answer setupMessageBox(int number, MessageStyle style, std::span<const std::string> arguments);

// The diagnostic box captioned "Debug".
void debugTextBox(const std::string& text);

} // namespace setup
