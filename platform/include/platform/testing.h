// Hooks for tests: they let a test run the real start-up and commands without a person.
#pragma once

#include "platform/types.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Moves the tick count so that it reads now at this moment (for tests of the wrap at 2^32).
void SetTickCountForTesting(DWORD now);

// Makes midiOutGetNumDevs and midiInGetNumDevs report these counts; -1 for the real one.
void SetMidiDeviceCountsForTesting(int outputs, int inputs);

// What a message box showed.
struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// While set, message boxes are not shown: the responder sees each one and gives the answer.
using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);

// What a file dialog showed.
struct FileDialogRecord {
    HWND owner;
    bool save;
    std::vector<std::pair<std::string, std::string>> filters; // description, pattern
    std::string initialDirectory;
    std::string offeredFile;
    std::string defaultExtension;
    DWORD flags;
};

// While set, file dialogs are not shown: the responder gives the chosen path, or nullopt
// for Cancel. The dialog's own checks (length, overwrite question) still apply.
using FileDialogResponder = std::function<std::optional<std::string>(const FileDialogRecord&)>;
void SetFileDialogResponder(FileDialogResponder responder);

// Makes GetSystemMetrics report this screen size (0, 0: the real screen again).
void SetScreenSizeForTesting(int width, int height);

// Saves what the window shows, controls and painting included, as a PNG file.
BOOL SaveWindowImage(HWND window, const char* pngPath);
