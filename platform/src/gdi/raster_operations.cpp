// Block transfers with any ternary raster operation, computed pixel by pixel.
#include "device_context.h"

#include <QRect>

namespace platform {
namespace {

// Also the mask that strips alpha, so that pixels can be compared and combined as plain 24-bit
// values.
constexpr QRgb white = 0xFFFFFF;

// COLORREF keeps red in the lowest byte and QRgb keeps it in bits 16 to 23, so red and blue change
// places.
QRgb fromColourRef(COLORREF colour) {
    return (static_cast<QRgb>(GetRValue(colour)) << 16) |
           (static_cast<QRgb>(GetGValue(colour)) << 8) | GetBValue(colour);
}

COLORREF toColourRef(QRgb rgb) {
    return RGB(static_cast<BYTE>(qRed(rgb)), static_cast<BYTE>(qGreen(rgb)),
               static_cast<BYTE>(qBlue(rgb)));
}

QRgb toMonochrome(QRgb rgb) {
    return qGray(rgb) > 127 ? white : 0;
}

// The raster operation's byte is a truth table: bit (P << 2 | S << 1 | D) is the result.
QRgb applyRop(DWORD rop, QRgb pattern, QRgb source, QRgb target) {
    // SRCCOPY has the table 0xCC, with bits 2, 3, 6 and 7 set. Those are the indexes where S is 1,
    // so the result equals the source.
    unsigned table = (rop >> 16) & 0xFF;
    QRgb result = 0;
    for (unsigned index = 0; index < 8; ++index) {
        if (((table >> index) & 1) == 0)
            continue;
        // Each set table bit adds the positions where pattern, source and target match its index,
        // which handles all the colour bits at once.
        result |= ((index & 4) != 0 ? pattern : ~pattern) & ((index & 2) != 0 ? source : ~source) &
                  ((index & 1) != 0 ? target : ~target);
    }
    return result & white;
}

bool usesSource(DWORD rop) {
    unsigned table = (rop >> 16) & 0xFF;
    // Shifting by two lines up the entries with S = 1 against those with S = 0; a difference means
    // the source matters. For 0xF0 (PATCOPY) both sides are 0x30, so no source is needed; for 0xCC
    // they are 0x33 and 0.
    return ((table >> 2) & 0x33) != (table & 0x33);
}

QRgb patternAt(const DeviceContext& dc, int x, int y) {
    QRgb colour = white;
    if (dc.brush != nullptr && !isSystemColourBrush(dc.brush)) {
        const auto* brush = static_cast<const Brush*>(dc.brush);
        if (!brush->pattern.isNull()) {
            // The pattern is anchored to the target's pixels, not to the filled area, so
            // neighbouring fills join without a seam.
            QRgb bit =
                brush->pattern.pixel(x % brush->pattern.width(), y % brush->pattern.height()) &
                white;
            // A monochrome pattern takes its colours from the context at drawing time: 0 bits the
            // text colour, 1 bits the background colour.
            colour = !brush->monochrome ? bit
                     : bit == 0         ? fromColourRef(dc.textColour)
                                        : fromColourRef(dc.backgroundColour);
        } else {
            colour = brush->colour.rgb() & white;
        }
    } else if (dc.brush != nullptr) {
        colour = brushColour(dc.brush).rgb() & white;
    }
    return dc.monochrome ? toMonochrome(colour) : colour;
}

QRgb sourceAt(const DeviceContext& source, const DeviceContext& target, int x, int y) {
    QRgb pixel = source.target->pixel(x, y) & white;
    if (source.monochrome == target.monochrome)
        return pixel;
    // Going to monochrome, only pixels that equal the source context's background colour turn
    // white. Setting that colour first with SetBkColor is how a mask is made from a colour image.
    if (target.monochrome)
        return pixel == fromColourRef(source.backgroundColour) ? white : 0;
    return pixel == 0 ? fromColourRef(target.textColour) : fromColourRef(target.backgroundColour);
}

BOOL transfer(HDC target, QRect area, HDC source, QPoint from, DWORD rop) {
    if (target == nullptr || target->target == nullptr)
        return FALSE;
    bool withSource = usesSource(rop);
    if (withSource && (source == nullptr || source->target == nullptr))
        return FALSE;
    // The area is moved from logical to device coordinates and clipped, so the loops touch only
    // pixels that exist.
    QRect device = area.translated(-target->origin).intersected(target->target->rect());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            QRgb sourcePixel = 0;
            if (withSource) {
                // Goes back to logical coordinates, takes the offset within the area and applies
                // it to the source. With both origins at zero, an area at (10, 10) and a source
                // start of (5, 0), pixel (12, 10) reads (7, 0).
                QPoint at = QPoint(x, y) + target->origin - area.topLeft() + from - source->origin;
                // Where the source has no pixel, the target keeps its own.
                if (!source->target->rect().contains(at))
                    continue;
                sourcePixel = sourceAt(*source, *target, at.x(), at.y());
            }
            QRgb result = applyRop(rop, patternAt(*target, x, y), sourcePixel,
                                   target->target->pixel(x, y) & white);
            // The alpha is forced to opaque because window images start transparent, and a drawn
            // pixel must cover what is beneath it.
            target->target->setPixel(x, y, 0xFF000000 | result);
        }
    }
    showDrawing(target);
    return TRUE;
}

} // namespace
} // namespace platform

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    return platform::transfer(target, QRect(x, y, width, height), source, QPoint(sourceX, sourceY),
                              rop);
}

BOOL PatBlt(HDC target, int x, int y, int width, int height, DWORD rop) {
    // With no source, an operation that depends on one fails in transfer and returns FALSE.
    return platform::transfer(target, QRect(x, y, width, height), nullptr, QPoint(), rop);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (dc == nullptr || rect == nullptr)
        return 0;
    HBRUSH previous = dc->brush;
    // PatBlt paints with the context's brush, so this one is lent for the call and the old one put
    // back. The right and bottom edges are excluded: 2 to 5 fills three columns.
    dc->brush = brush;
    BOOL done = PatBlt(dc, rect->left, rect->top, rect->right - rect->left,
                       rect->bottom - rect->top, PATCOPY);
    dc->brush = previous;
    return done;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    if (dc == nullptr || dc->target == nullptr)
        return 0xFFFFFFFF;
    QPoint at = QPoint(x, y) - dc->origin;
    // The failure value has its top byte set, which no colour built by RGB has.
    if (!dc->target->rect().contains(at))
        return 0xFFFFFFFF;
    return platform::toColourRef(dc->target->pixel(at));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    if (dc == nullptr || dc->target == nullptr)
        return 0xFFFFFFFF;
    QPoint at = QPoint(x, y) - dc->origin;
    if (!dc->target->rect().contains(at))
        return 0xFFFFFFFF;
    QRgb rgb = platform::fromColourRef(colour);
    // A monochrome target stores black or white, yet the caller gets back the colour it asked for.
    dc->target->setPixel(at, 0xFF000000 | (dc->monochrome ? platform::toMonochrome(rgb) : rgb));
    platform::showDrawing(dc);
    return colour;
}
