// The toolbar control's class, messages and button record, as its users see them.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

#include <cstddef>
#include <cstdint>

constexpr const char* TOOLBAR_CLASS_NAME = "KZQMIDI_ToolBar";
constexpr int TOOLBAR_HEIGHT = 27;

constexpr UINT TOOLBAR_ENABLEBUTTON = WM_USER + 1;
constexpr UINT TOOLBAR_CHECKBUTTON = WM_USER + 2;
constexpr UINT TOOLBAR_PRESSBUTTON = WM_USER + 3;
constexpr UINT TOOLBAR_HIDEBUTTON = WM_USER + 4;
constexpr UINT TOOLBAR_INDETERMINATE = WM_USER + 5;
constexpr UINT TOOLBAR_ISENABLED = WM_USER + 9;
constexpr UINT TOOLBAR_ISCHECKED = WM_USER + 10;
constexpr UINT TOOLBAR_ISPRESSED = WM_USER + 11;
constexpr UINT TOOLBAR_ISHIDDEN = WM_USER + 12;
constexpr UINT TOOLBAR_ISINDETERMINATE = WM_USER + 13;
constexpr UINT TOOLBAR_SETSTATE = WM_USER + 17;
constexpr UINT TOOLBAR_GETSTATE = WM_USER + 18;
constexpr UINT TOOLBAR_ADDBITMAP = WM_USER + 19;
constexpr UINT TOOLBAR_ADDBUTTONS = WM_USER + 20;
constexpr UINT TOOLBAR_INSERTBUTTON = WM_USER + 21;
constexpr UINT TOOLBAR_DELETEBUTTON = WM_USER + 22;
constexpr UINT TOOLBAR_GETBUTTON = WM_USER + 23;
constexpr UINT TOOLBAR_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TOOLBAR_COMMANDTOINDEX = WM_USER + 25;
// wParam a button's index, lParam a RECT* for where it is in the toolbar's client area;
// 0 for a hidden button or an index out of range. Its users size their windows by it.
constexpr UINT TOOLBAR_GETBUTTONRECT = WM_USER + 30;

// High word of the notifications sent with the toolbar's control id.
constexpr WORD TOOLBAR_NOTIFY_DOWN = 0x0201;
constexpr WORD TOOLBAR_NOTIFY_UP = 0x0203;

constexpr std::uint8_t BUTTON_CHECKED = 1;
constexpr std::uint8_t BUTTON_PRESSED = 2;
constexpr std::uint8_t BUTTON_ENABLED = 4;
constexpr std::uint8_t BUTTON_HIDDEN = 8;
constexpr std::uint8_t BUTTON_INDETERMINATE = 16;

constexpr std::uint8_t STYLE_SEPARATOR = 1;
constexpr std::uint8_t STYLE_CHECK = 2;
constexpr std::uint8_t STYLE_GROUP = 4;

// The record callers pass in and get back; its byte layout is part of the interface.
struct ToolButton {
    std::int16_t picture; // overall picture index; a separator's width
    std::int16_t command; // -1 for separators
    std::uint8_t state;
    std::uint8_t style;
};
static_assert(sizeof(ToolButton) == 6);
static_assert(offsetof(ToolButton, picture) == 0);
static_assert(offsetof(ToolButton, command) == 2);
static_assert(offsetof(ToolButton, state) == 4);
static_assert(offsetof(ToolButton, style) == 5);

// What TOOLBAR_ADDBITMAP's lParam points at. A module handle does not fit the 16-bit word
// the message once carried it in, so the strip is named by this record instead.
struct ToolBitmapSource {
    HINSTANCE instance; // module holding the bitmap resource; null: `bitmap` is the caller's
    int resourceId;
    const void* bitmap; // the caller's packed DIB, used as it is; it must outlive the toolbar
    std::size_t bitmapSize;
};
