// The Qt data behind drawing object handles.
#pragma once

#include "platform/gdi.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace platform {

// Every bitmap is 32-bit; a monochrome one holds only black and white.
struct Bitmap final : BitmapObject {
    Bitmap(QImage picture, bool isMonochrome)
        : image(std::move(picture)), monochrome(isMonochrome) {}
    QImage image;
    bool monochrome;
    int selections = 0;
};

struct Brush final : BrushObject {
    explicit Brush(QColor fill) : colour(fill) {}
    Brush(QImage tile, bool isMonochrome) : pattern(std::move(tile)), monochrome(isMonochrome) {}
    QColor colour;
    QImage pattern;
    bool monochrome = false;
};

struct Font final : FontObject {
    Font(const LOGFONT& description, QFont shown) : logical(description), font(std::move(shown)) {}
    LOGFONT logical;
    QFont font;
};

// A brush handle that is a system colour index + 1 rather than a brush.
bool isSystemColourBrush(const void* handle);

// The brush's colour, for a solid brush or a system colour index + 1.
QColor brushColour(HBRUSH brush);

QColor toQColor(COLORREF colour);
COLORREF fromQColor(const QColor& colour);

} // namespace platform
