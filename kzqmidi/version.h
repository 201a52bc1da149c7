// The library's version record.
#pragma once

#include "platform/version.h"

namespace kzqmidi {

extern const VersionInfo libraryVersion;

} // namespace kzqmidi
