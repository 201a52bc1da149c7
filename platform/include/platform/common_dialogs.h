// The common open and save dialogs.
#pragma once

#include "platform/window.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    // Pairs of description and pattern ("*.SCD", or "*.MID;*.MFF"), each ended by a NUL,
    // with one more NUL at the end. Patterns match names in any case.
    const char* lpstrFilter;
    char* lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    char* lpstrFile; // in: the name offered; out: the chosen path
    DWORD nMaxFile;
    char* lpstrFileTitle; // out: the chosen name without its folder
    DWORD nMaxFileTitle;
    const char* lpstrInitialDir;
    const char* lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    const char* lpstrDefExt; // added (after a dot) to a name given without extension
    LPARAM lCustData;
    void* lpfnHook;
    const char* lpTemplateName;
};

// TRUE when the user chose a file. A path that does not fit nMaxFile (or a name that does
// not fit nMaxFileTitle) is refused with a message and the dialog is shown again.
BOOL GetOpenFileName(OPENFILENAME* request);
// As GetOpenFileName; with OFN_OVERWRITEPROMPT an existing file is only taken after a Yes.
BOOL GetSaveFileName(OPENFILENAME* request);
// As GetOpenFileName with `path` as the name the person typed, without showing the dialog (a
// file named on a program's command line): a name the dialog would refuse is refused with
// its message and FALSE; otherwise the request holds the path as the dialog's answer.
BOOL TakeOpenFileName(OPENFILENAME* request, const char* path);
