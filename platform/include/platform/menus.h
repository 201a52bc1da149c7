// Menus and accelerator tables: constant tables in a module's resources, and menus changed
// at run time.
#pragma once

#include "platform/messages.h"
#include "platform/window.h"

#include <cstddef>

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

// One item of a menu template; a popup (MF_POPUP) lists its own items.
struct MenuItemTemplate {
    UINT flags;
    UINT id;
    const char* text;
    const MenuItemTemplate* popup;
    std::size_t popupCount;
};

struct MenuTemplate {
    const MenuItemTemplate* items;
    std::size_t count;
};

HMENU LoadMenu(HINSTANCE module, const char* name);
HMENU LoadMenuIndirect(const MenuTemplate* menuTemplate);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);

// The menu bar of a top-level window; WM_INITMENU comes to the window when it opens.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
BOOL DrawMenuBar(HWND window);

// For MF_POPUP items, item is the popup's HMENU, as reinterpret_cast<std::uintptr_t>(popup).
BOOL AppendMenu(HMENU menu, UINT flags, std::uintptr_t item, const char* text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, std::uintptr_t item, const char* text);

// Each returns the item's previous state (MF_ flags), or -1 when there is no such item.
int EnableMenuItem(HMENU menu, UINT item, UINT flags);
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
int GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);

// Accelerator tables.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// key is a virtual key with FVIRTKEY, otherwise the character typed (Ctrl+T types 20).
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct AcceleratorTable {
    const ACCEL* entries;
    std::size_t count;
};
using HACCEL = const AcceleratorTable*;

HACCEL LoadAccelerators(HINSTANCE module, const char* name);

// For a key message that matches a row: sends WM_INITMENU to the window, then WM_COMMAND
// with the row's command and 1 in the high word of lParam, unless the window's menu holds
// that command grayed or disabled. TRUE when the key matched.
int TranslateAccelerator(HWND window, HACCEL accelerators, MSG* message);
