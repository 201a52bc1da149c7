// The Patch Library's folder: kept in KZQMIDI.INI, the patch folder until one is chosen, and
// the "Library Folder" dialog that changes it.
#pragma once

#include "platform/types.h"

#include <string>

namespace library {

inline constexpr int kFolderEditId = 101;
inline constexpr int kFolderPathLimit = 255;

std::string libraryFolder();
// Asks for a folder; true when one was chosen, and then kept.
bool chooseLibraryFolder(HWND owner);

extern "C" BOOL FPLIBRARYFOLDER(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace library
