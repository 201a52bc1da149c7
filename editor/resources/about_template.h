// The About box "AboutBox".
#pragma once

#include "platform/resources.h"

namespace resources {

ResourceEntry aboutBoxEntry();

} // namespace resources
