// The keys of the Keyboard window: a control of two octaves that plays by mouse and by
// the computer keys while it has the focus, and tells its parent which key went down or up.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

namespace midi {

inline constexpr const char* kPianoKeysClass = "ZandorPianoKeys";
inline constexpr int kPianoKeyCount = 24;

// Sent to the parent; wParam is the key, 0 (the lowest C) to 23.
inline constexpr UINT KEYS_KEYDOWN = WM_USER + 1;
inline constexpr UINT KEYS_KEYUP = WM_USER + 2;
// Sent to the parent for Page Up (wParam 1) and Page Down (wParam 0).
inline constexpr UINT KEYS_OCTAVE = WM_USER + 3;

bool registerPianoKeysClass(HINSTANCE instance);

// The key under a point of a control of this size, or -1.
int pianoKeyAt(int width, int height, int x, int y);
// The key a computer key plays, or -1.
int pianoKeyOfVirtualKey(int virtualKey);

extern "C" LRESULT PIANOKEYSWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
