// Loading a multi-part sound into the current patch, with the dialog that asks where.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <string>

namespace files {

constexpr unsigned kMessageCannotOpenFile = 1016;

// Reads and checks the file, asks for the starting Part and the channel, and loads the
// stored Parts. True when the patch was changed; every refusal leaves it untouched.
bool loadMultiPartSound(const std::string& path, const char* title, HWND owner);

} // namespace files
