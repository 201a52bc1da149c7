// The Qt data behind drawing object handles.
#pragma once

#include "platform/gdi.h"

#include <QColor>
#include <QImage>

namespace platform {

struct Bitmap final : BitmapObject {
    explicit Bitmap(QImage picture) : image(std::move(picture)) {}
    QImage image;
};

struct Brush final : BrushObject {
    explicit Brush(QColor fill) : colour(fill) {}
    QColor colour;
};

// The brush's colour, for a real brush or a system colour index + 1.
QColor brushColour(HBRUSH brush);

QColor toQColor(COLORREF colour);
COLORREF fromQColor(const QColor& colour);

} // namespace platform
