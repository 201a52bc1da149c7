// Mouse cursors: the standard ones (the arrow, the wait cursor) and cursors from resources.
#pragma once

#include "platform/types.h"

struct CursorObject;
using HCURSOR = CursorObject*;
struct IconObject;
using HICON = IconObject*;

inline const char* const IDC_ARROW = MAKEINTRESOURCE(32512);
inline const char* const IDC_WAIT = MAKEINTRESOURCE(32514);
inline const char* const IDI_APPLICATION = MAKEINTRESOURCE(32512);

// With a null module, a standard cursor; otherwise a cursor resource of the module. The
// handle lives as long as the process.
HCURSOR LoadCursor(HINSTANCE module, const char* name);
HICON LoadIcon(HINSTANCE module, const char* name);

// Shows the cursor over the program's windows (null: the usual cursors) and returns the one
// shown before.
HCURSOR SetCursor(HCURSOR cursor);
