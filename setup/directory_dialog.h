// Dialog 2: asks for the installation directory.
#pragma once

#include "platform/types.h"

#include <string>

namespace setup {

// Runs the directory dialog, offering defaultInstallDir(). True for OK, with the typed
// directory in installDir; false for Cancel.
bool askInstallDir(HINSTANCE instance, std::string& installDir);

} // namespace setup
