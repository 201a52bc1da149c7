// The keyboard in the modeless windows of exploring sounds: Tab, the arrows and Space as in
// every dialog.
#pragma once

#include "platform/messages.h"

namespace explore {

// True when the message was for the Mixer or the Morph window and has been handled.
bool exploreDialogMessage(MSG& message);

} // namespace explore
