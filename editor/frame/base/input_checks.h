// The check of a signed whole number typed into a dialog field.
#pragma once

#include "platform/types.h"

#include <cstdint>

namespace frame {

// Reads at most five characters: an optional "-" and digits. On an empty field or another
// character it shows why in a box and returns false; `result` is then left alone.
bool readSignedNumber(HWND dialog, int controlId, const char* label, std::int32_t& result);

} // namespace frame
