// Ctrl with a digit of the main keyboard opens an editor page, from wherever the focus is.
#pragma once

#include "platform/messages.h"

namespace frame {

// Sends the page's command to the main window and returns true when the message is such a
// key; the page never sees it. Keypad digits have other virtual keys and do not match.
bool pageKeyHook(const MSG& message);

} // namespace frame
