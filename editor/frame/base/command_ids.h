// Every command of the editor, named once, grouped by the menu that offers it. The menus,
// the accelerators, the toolbar and the dispatch tables all use these names.
#pragma once

#include "platform/types.h"

namespace cmd {

// File
constexpr WORD kNew = 1225;
constexpr WORD kOpen = 1226;
constexpr WORD kSave = 1227;
constexpr WORD kSaveAs = 1228;
constexpr WORD kExit = 1229;
constexpr WORD kImport = 1230;
constexpr WORD kExportMidiFile = 1231;
constexpr WORD kPutSetUpIntoSong = 1232;

// Edit
constexpr WORD kUndo = 1247;
constexpr WORD kRedo = 1248;
constexpr WORD kResetToCurrent = 1245;
constexpr WORD kCopy = 1246;
constexpr WORD kRename = 2225;
constexpr WORD kPageMaster = 2245;
constexpr WORD kPageReverbChorus = 2246;
constexpr WORD kPageBasic1 = 2247;
constexpr WORD kPageBasic2 = 2248;
constexpr WORD kPageToneRhythm = 2249;
constexpr WORD kPageScaleReceive = 2250;
constexpr WORD kPageModBend = 2251;
constexpr WORD kPageAftertouch = 2252;
constexpr WORD kPageControllers = 2253;
constexpr WORD kDecrementPart = 2322;
constexpr WORD kIncrementPart = 2323;
constexpr WORD kRandomize = 2254;

// Sounds
constexpr WORD kMultiPartLoad = 2234;
constexpr WORD kMultiPartSave = 2235;
constexpr WORD kMorph = 2236;
constexpr WORD kPatchLibrary = 2237;

// MIDI: the bar's item until the MIDI set-up makes it a popup, then the popup's items.
constexpr WORD kMidiMenu = 1275;
constexpr WORD kLoadMidiFile = 1276;
constexpr WORD kPlayPause = 1277;
constexpr WORD kRewind = 1278;
constexpr WORD kThru = 1279;
constexpr WORD kLocal = 1280;
constexpr WORD kKeyboard = 1281;
constexpr WORD kMonitor = 1282;
constexpr WORD kReadFromModule = 1283;
constexpr WORD kMixer = 1284;
constexpr WORD kVerifyModule = 1285;

// Setup; the MIDI set-up adds the last two.
constexpr WORD kDirectories = 1725;
constexpr WORD kPackedPatchTransfer = 1728;
constexpr WORD kModuleTiming = 1729;
constexpr WORD kVerifyAfterSend = 1730;
constexpr WORD kMidiController = 1726;
constexpr WORD kMidiPorts = 1727;

// Help
constexpr WORD kHelpIndex = 1825;
constexpr WORD kAbout = 1826;

// The toolbar only.
constexpr WORD kPanic = 2324;

// The Part buttons of the main window are commands kPartButtonBase + Part number.
constexpr WORD kPartButtonBase = 3224;

} // namespace cmd
