// The screen, the program's life and starting other programs.
#pragma once

#include "platform/types.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYMENU = 15;

int GetSystemMetrics(int index);

// Starts the program arguments[0] with the arguments (a null-terminated vector), never
// through a shell; a name without a slash is searched on PATH. Returns a value above 31 on
// success, 2 when the program cannot be started, as the original reported it.
UINT WinExecArgv(const char* const* arguments, int showCommand);

// As WinExecArgv, and the program's end is awaited beside the caller's thread: when it ends
// with a failure, or cannot be started at all, message is posted to window with the exit
// status in wParam (127 for a program that could not be started).
UINT WinExecArgvReporting(const char* const* arguments, HWND window, UINT message);

// As WinExecArgv, and waits up to the time for the program to end: its exit status, 127 when it
// could not be started, or -1 when it still runs (its end is then awaited beside the caller).
int WinExecArgvWaiting(const char* const* arguments, unsigned milliseconds);

// Shows the text in a system message box when there is a display, always writes it to
// standard error, and ends the process with status 1.
[[noreturn]] void FatalAppExit(UINT action, const char* text);

// Global atoms: strings known to every window of the process by a 16-bit number.
ATOM GlobalAddAtom(const char* name);
ATOM GlobalFindAtom(const char* name);
UINT GlobalGetAtomName(ATOM atom, char* buffer, int size);
ATOM GlobalDeleteAtom(ATOM atom);

// Two values in one DDE lParam (for WM_DDE_ACK and WM_DDE_DATA), which a 16-bit word pair
// cannot hold on this platform. The receiver unpacks and frees it.
LPARAM PackDDElParam(UINT message, std::uintptr_t low, std::uintptr_t high);
BOOL UnpackDDElParam(UINT message, LPARAM packed, std::uintptr_t* low, std::uintptr_t* high);
BOOL FreeDDElParam(UINT message, LPARAM packed);

// There is no file-not-found box to switch off; the mode is only kept and returned.
constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;
UINT SetErrorMode(UINT mode);

// What kind of file system holds the path: DRIVE_REMOTE for network file systems,
// DRIVE_FIXED for others, 0 when the path does not exist.
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
UINT GetDriveType(const char* path);
