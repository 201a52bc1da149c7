// The dialog "SongSetUp" of File Put Set-up into Song.
#pragma once

#include "platform/resources.h"

namespace resources {

ResourceEntry songSetUpDialogEntry();

} // namespace resources
