// The dialog "SongSetUp": whether the set-up put into a song replaces the song's own.
#pragma once

#include "platform/types.h"

namespace files {

constexpr int kSongSetUpReplaceId = 3430;

// Ends with 1 for OK, 0 for Cancel.
extern "C" BOOL FPSONGSETUP(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// What the last OK chose; on at first.
bool replaceSongSetUpChosen();

} // namespace files
