// The program-wide values of the editor that many parts read: the one patch, the windows
// of the frame and the file state. Plain globals, set in the order the start-up gives.
#pragma once

#include "frame/directory_check.h"
#include "gs/patch_store.h"
#include "gs/transmission.h"
#include "gs/value_table.h"
#include "platform/menus.h"
#include "platform/types.h"
#include "player/midi_file_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

inline HINSTANCE hInstApp = nullptr;
inline HINSTANCE hResLib = nullptr;
inline HWND hwndMain = nullptr;
inline HWND hwndToolBar = nullptr;
inline HMENU hMenuMain = nullptr;
// The open editor page, or null; it gets the focus back after every message box.
inline HWND hwndPage = nullptr;
// Editor pages open below the main window as it was created, even after it moved.
inline int mainWindowBottom = 0;
inline std::string szProgramDir;
// The current Part as a block index (0 is Part 10).
inline int curPartBlock = 1;
// The command of the open page (2245 to 2253).
inline WORD curPageCmd = 0;
inline bool patchDirty = false;
inline std::string szCurPatchFile = "UNTITLED";

// The configuration of KZQMIDI.INI and MIDILib.INI, as read at start-up.
inline std::string szPortInThru;
inline std::string szPortOutSysEx;
inline std::string szPortOutThru;
inline FileDirectories fileDirectories; // szDirMID, szDirSCD, szDirMPS
inline std::string szMidiLibConfig;

// The song's tracks and the About box's fanfare, freed at exit.
inline player::TrackTable trackTable;
inline std::vector<std::uint8_t> fanfareMemory;

// The one patch of the program and the values the pages show.
inline gs::PatchStore patchStore;
inline gs::ValueTable valueTable{};
// Where the patch engine sends its messages; set by the start-up.
inline gs::Transmission* transmission = nullptr;

} // namespace frame
