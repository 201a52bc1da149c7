// The library's version record.
#pragma once

#include "kzqmidi/version_info.h"

namespace kzqmidi {

extern const VersionInfo libraryVersion;

} // namespace kzqmidi
