// Drawing objects: bitmaps from resources, brushes, and the system colours.
#pragma once

#include "platform/types.h"

struct GdiObject {
    virtual ~GdiObject() = default;

protected:
    GdiObject() = default;
};
using HGDIOBJ = GdiObject*;

struct BitmapObject : GdiObject {};
using HBITMAP = BitmapObject*;
struct BrushObject : GdiObject {};
using HBRUSH = BrushObject*;

struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

// A bitmap resource of the module (by name, or MAKEINTRESOURCE(number)); null if missing
// or malformed. The caller deletes it with DeleteObject.
HBITMAP LoadBitmap(HINSTANCE module, const char* name);
// Fills a BITMAP for a bitmap; returns the bytes written, 0 for anything else.
int GetObject(HGDIOBJ object, int size, void* buffer);
BOOL DeleteObject(HGDIOBJ object);

// System colour indices.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// The colour from the application's palette.
COLORREF GetSysColor(int index);

// A class background given as a system colour index + 1, as window classes name it.
inline HBRUSH SystemColourBrush(int index) {
    return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(index + 1));
}
