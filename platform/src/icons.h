// Icons from resources as Qt shows them.
#pragma once

#include "platform/cursor.h"

#include <QIcon>

namespace platform {

QIcon iconPixmap(HICON icon);

} // namespace platform
