// Drawing objects: bitmaps from resources, brushes, and the system colours.
#pragma once

#include "platform/types.h"

#include <cstddef>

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
struct FontObject : GdiObject {};
using HFONT = FontObject*;

struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    int lfHeight;
    int lfWidth;
    int lfEscapement;
    int lfOrientation;
    int lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int FW_BLACK = 900;

// A negative height is the characters' height in pixels, a positive one their cell's; 0 and
// weight 0 are the defaults. The faces of the original dialogs ("Helv", "MS Sans Serif")
// become the dialogs' sans-serif face. The caller deletes the font with DeleteObject.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* face);

// A bitmap resource of the module (by name, or MAKEINTRESOURCE(number)); null if missing
// or malformed. The caller deletes it with DeleteObject.
HBITMAP LoadBitmap(HINSTANCE module, const char* name);
// Fills a BITMAP for a bitmap or a LOGFONT for a font; returns the bytes written, 0 for
// anything else.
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

// Device contexts: every drawing goes to a bitmap, a window's paint area or a window.
struct DeviceContext;
using HDC = DeviceContext*;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// Inside WM_PAINT: draws on the area being painted, which was erased with the class brush.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// Draws on the window's own surface, which stays shown over the window's painting.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
// Every context has the original platform's 96 dots per inch, as the dialogs do.
int GetDeviceCaps(HDC dc, int index);

// A memory context, with a 1 x 1 monochrome bitmap selected until another one is.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Selects a bitmap (memory contexts only) or a brush; returns the one selected before.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// bitsPerPixel 1 makes a monochrome bitmap; bits (or null for black) hold its rows from the
// top, each padded to 16 bits, a set bit white.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A colour bitmap from a packed device-independent bitmap (for instance a resource's bytes
// with a changed colour table).
HBITMAP CreateBitmapFromDib(const void* packedDib, std::size_t size);

HBRUSH CreateSolidBrush(COLORREF colour);
// A brush that repeats the bitmap (the first 8 x 8 pixels); a monochrome bitmap is drawn in
// the target's text (black bits) and background (white bits) colours.
HBRUSH CreatePatternBrush(HBITMAP bitmap);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
// Drawing at logical (x, y) lands on the device at (x - origin x, y - origin y).
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);

// Ternary raster operations: the result of the pattern (P), source (S) and destination (D).
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Colour to monochrome: the source's background colour becomes white, all else black.
// Monochrome to colour: black becomes the target's text colour, white its background colour.
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
BOOL PatBlt(HDC target, int x, int y, int width, int height, DWORD rop);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
