// A GS message in words, as the MIDI Monitor shows it: the parameter a data set or data
// request is about and the value it carries, "Part 1 Volume = 100", "Reverb Macro = Hall 2".
#pragma once

#include "patch_store.h"

#include <cstdint>
#include <span>
#include <string>

namespace gs {

// Empty for anything but a GS data set, data request or reset of the store's device. The
// store gives what the message does not: each Part's type, which decides how a tone reads.
std::string describeGsMessage(std::span<const std::uint8_t> message, const PatchStore& context);

} // namespace gs
