/*
 * Creates font objects that pair the requested LOGFONT with a QFont, and attaches them to widgets.
 * setWidgetFont applies the QFont and stores the handle in a dynamic property, from which
 * widgetFont reads it back.
 */
#include "fonts.h"

#include "dialogs/dialog_state.h"
#include "gdi_objects.h"

#include <QVariant>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kFontProperty = "platform.font";
constexpr int kScreenDotsPerInch = 96;
constexpr int kDefaultPointSize = 8;

} // namespace

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* face) {
    LOGFONT logical{height,        width,     escapement,     orientation, weight,
                    italic,        underline, strikeOut,      charSet,     outputPrecision,
                    clipPrecision, quality,   pitchAndFamily, {}};
    if (face != nullptr) {
        // The array starts zeroed and its last byte is never written, so a long name is cut but
        // still terminated.
        std::strncpy(logical.lfFaceName, face, LF_FACESIZE - 1);
    }
    QFont font = platform::dialogFont(face, kDefaultPointSize);
    // Height zero leaves the size that dialogFont chose. The sign is dropped, so -13 and 13 both
    // give 13 pixels.
    if (height != 0) {
        font.setPixelSize(std::abs(height));
    }
    // Qt's weights are the same scale, 100 thin to 900 black.
    font.setWeight(static_cast<QFont::Weight>(weight == FW_DONTCARE ? FW_NORMAL : weight));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    return new platform::Font(logical, font);
}

int GetDeviceCaps(HDC, int index) {
    return index == LOGPIXELSX || index == LOGPIXELSY ? kScreenDotsPerInch : 0;
}

namespace platform {

void setWidgetFont(QWidget* widget, HFONT font, bool redraw) {
    auto* known = dynamic_cast<Font*>(font);
    widget->setFont(known != nullptr ? known->font : QFont());
    // The widget holds the handle as a plain number and does not own the font object, which must
    // live as long as anyone uses the result of widgetFont.
    widget->setProperty(kFontProperty, QVariant::fromValue(reinterpret_cast<quintptr>(known)));
    if (redraw) {
        widget->update();
    }
}

HFONT widgetFont(const QWidget* widget) {
    // A widget that never had a font set has no such property, which converts to 0 and so to null.
    return reinterpret_cast<HFONT>(widget->property(kFontProperty).value<quintptr>());
}

} // namespace platform
