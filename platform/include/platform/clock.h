// The system's millisecond tick count.
#pragma once

#include "platform/types.h"

// Milliseconds since an arbitrary start; wraps at 2^32.
DWORD GetTickCount();
