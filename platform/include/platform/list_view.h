// The list-view control (class "SysListView32") in report form: rows of texts in columns
// with headers. A click on a header sorts the rows by that column (letters of either case
// together), a second click the other way. Each row carries a program value (lParam) that stays
// with it through sorting; row numbers are the rows as shown.
//
// As the other controls, it tells its parent through WM_COMMAND: LVN_ITEMCHANGED when the
// user moves the current row, NM_DBLCLK on a double click. Changes
// the program makes are not told. WM_SETREDRAW FALSE holds drawing and sorting while many
// rows are added; TRUE sorts and draws them once.
#pragma once

#include "platform/window.h"

constexpr const char* WC_LISTVIEW = "SysListView32";

constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_NOSORTHEADER = 0x8000; // rows stay in the order they were put in

constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;

struct LVCOLUMN {
    UINT mask;
    int fmt;
    int cx; // pixels
    const char* pszText;
};

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;

struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    char* pszText; // LVM_GETITEMTEXT: the buffer; else the text given
    int cchTextMax;
    LPARAM lParam;
};

constexpr UINT LVFI_PARAM = 0x0001;

struct LVFINDINFO {
    UINT flags;
    LPARAM lParam;
};

constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_FOCUSED = 0x0001;
constexpr int LVNI_SELECTED = 0x0002;

constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT LVM_GETITEMCOUNT = 0x1004;
constexpr UINT LVM_GETITEM = 0x1005;    // lParam LVITEM*: its lParam and state
constexpr UINT LVM_INSERTITEM = 0x1007; // lParam LVITEM*: the row's first text; its row
constexpr UINT LVM_DELETEITEM = 0x1008; // wParam row
constexpr UINT LVM_DELETEALLITEMS = 0x1009;
constexpr UINT LVM_GETNEXTITEM = 0x100C;   // wParam row after which to look (-1: all), lParam LVNI_
constexpr UINT LVM_FINDITEM = 0x100D;      // lParam LVFINDINFO*: the row, or -1
constexpr UINT LVM_ENSUREVISIBLE = 0x1013; // wParam row
constexpr UINT LVM_INSERTCOLUMN = 0x101B;  // wParam column, lParam LVCOLUMN*
constexpr UINT LVM_SETITEMSTATE = 0x102B;  // wParam row (-1: every row), lParam LVITEM*
constexpr UINT LVM_GETITEMTEXT = 0x102D;   // wParam row, lParam LVITEM* (iSubItem, buffer)
constexpr UINT LVM_SETITEMTEXT = 0x102E;   // wParam row, lParam LVITEM* (iSubItem, pszText)
constexpr UINT LVM_SORTBYCOLUMN = 0x1100;  // wParam column, lParam 1 for descending, as a click

constexpr WORD LVN_ITEMCHANGED = 1;
constexpr WORD NM_DBLCLK = 2;
