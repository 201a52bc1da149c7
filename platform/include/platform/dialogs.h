// Dialogs made from templates: constant tables whose geometry is in dialog units.
#pragma once

#include "platform/messages.h"
#include "platform/window.h"

#include <cstddef>

// The dialog procedure returns TRUE when it handled the message, FALSE to leave it to the
// default dialog handling. For WM_INITDIALOG, TRUE gives the focus to the first control
// that takes it.
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

enum class ControlKind {
    Button,    // push buttons, check boxes, radio buttons, group boxes (BS_ styles)
    Static,    // texts and frames (SS_ styles)
    Edit,      // one-line edit fields (ES_ styles)
    ScrollBar, // SBS_HORZ or SBS_VERT
    ComboBox,  // CBS_ styles
    ListBox,   // LBS_ styles
    Custom,    // the class named by className, registered by the program or a library
};

struct DialogControl {
    ControlKind kind;
    int id;
    const char* text;
    short x;
    short y;
    short cx;
    short cy;
    DWORD style; // WS_ and the kind's own styles; WS_CHILD is implied
    const char* className;
};

struct DialogTemplate {
    const char* caption;
    short x;
    short y;
    short cx;
    short cy;
    DWORD style;
    int pointSize;
    const char* faceName;  // "MS Sans Serif" and "Helv" give the installed sans-serif face
    const char* menuName;  // a menu resource of the same module, or null
    const char* className; // a registered class whose procedure runs the dialog, or null
    const DialogControl* controls;
    std::size_t controlCount;
};

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_LOCALEDIT = 0x20;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_NOIDLEMSG = 0x100;
constexpr DWORD DS_CENTER = 0x0800;

// The extra bytes a dialog window of a private class needs.
constexpr int DLGWINDOWEXTRA = 30;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A modeless dialog from the module's dialog resource name; null when the template or any
// class it names is missing. WM_INITDIALOG gets initParam in lParam.
HWND CreateDialog(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure);
HWND CreateDialogParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure,
                       LPARAM initParam);
HWND CreateDialogIndirectParam(HINSTANCE module, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC procedure, LPARAM initParam);

// A modal dialog with its own loop; returns what EndDialog was given, -1 when it could not
// be made. The owner is disabled while it is up.
int DialogBox(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure);
int DialogBoxParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure,
                   LPARAM initParam);
int DialogBoxIndirectParam(HINSTANCE module, const DialogTemplate* dialogTemplate, HWND owner,
                           DLGPROC procedure, LPARAM initParam);
BOOL EndDialog(HWND dialog, int result);

// Keyboard navigation of a modeless dialog: TRUE when the message was for the dialog (then
// it has been handled and must not be dispatched again).
BOOL IsDialogMessage(HWND dialog, MSG* message);

// The default handling of a dialog window; a dialog class's window procedure ends in it.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog units of the dialog's font to pixels, as the template geometry is turned.
BOOL MapDialogRect(HWND dialog, RECT* rect);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks button `check` and clears every other button with an id from first to last.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
