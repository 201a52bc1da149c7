// Hooks for tests: they let a test run the real start-up and commands without a person.
#pragma once

#include "platform/types.h"

// Moves the tick count so that it reads now at this moment (for tests of the wrap at 2^32).
void SetTickCountForTesting(DWORD now);
