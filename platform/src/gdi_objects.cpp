/*
 * Holds what graphics objects share: colour conversion, system colours taken from the Qt palette,
 * and the loading, querying and deleting of objects. A brush handle is either a pointer to an
 * object or a small number that stands for a system colour, so functions given a handle sort out
 * the small numbers before they treat it as a pointer.
 */
#include "gdi_objects.h"

#include "dib.h"
#include "platform/resources.h"

#include <QApplication>
#include <QPalette>

namespace platform {
namespace {

// The palette role that stands for each system colour the programs use.
struct ColourRow {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Several indexes may share a role, as the active caption and the highlight do. GetSysColor takes
// the first row that matches.
constexpr ColourRow colourRows[] = {
    {COLOR_SCROLLBAR, QPalette::Active, QPalette::Mid},
    {COLOR_BACKGROUND, QPalette::Active, QPalette::Dark},
    {COLOR_ACTIVECAPTION, QPalette::Active, QPalette::Highlight},
    {COLOR_WINDOW, QPalette::Active, QPalette::Base},
    {COLOR_WINDOWFRAME, QPalette::Active, QPalette::Shadow},
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
    {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {COLOR_BTNSHADOW, QPalette::Active, QPalette::Dark},
    {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
    {COLOR_BTNHIGHLIGHT, QPalette::Active, QPalette::Light},
};

// Handles below this value are numbers, never addresses of objects.
constexpr std::uintptr_t systemBrushLimit = 64;

} // namespace

QColor toQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF fromQColor(const QColor& colour) {
    return RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()),
               static_cast<BYTE>(colour.blue()));
}

// Null is below the limit too and counts as a system brush, so callers that treat null differently
// must test for it first.
bool isSystemColourBrush(const void* handle) {
    return reinterpret_cast<std::uintptr_t>(handle) < systemBrushLimit;
}

QColor brushColour(HBRUSH brush) {
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value == 0)
        return QColor(Qt::transparent);
    // The number is the colour index plus one, which leaves zero free for no brush: COLOR_WINDOW +
    // 1 is 6 and looks up index 5.
    if (value < systemBrushLimit)
        return toQColor(GetSysColor(static_cast<int>(value) - 1));
    // The cast is unchecked, so any other handle passed here must really be a brush.
    return static_cast<const Brush*>(brush)->colour;
}

} // namespace platform

COLORREF GetSysColor(int index) {
    // The application palette is read on each call, so a change of theme shows at the next lookup.
    // Before the application object exists a default palette stands in.
    QPalette palette =
        QCoreApplication::instance() != nullptr ? QApplication::palette() : QPalette();
    for (const platform::ColourRow& row : platform::colourRows) {
        if (row.index == index)
            return platform::fromQColor(palette.color(row.group, row.role));
    }
    // An index without a row gives black.
    return RGB(0, 0, 0);
}

HBITMAP LoadBitmap(HINSTANCE module, const char* name) {
    HRSRC resource = FindResource(module, name, RT_BITMAP);
    if (resource == nullptr)
        return nullptr;
    // The pixels are decoded into a new image, and the bitmap returned belongs to the caller until
    // DeleteObject.
    auto image = platform::decodeDib(resource->data, resource->size);
    return image ? new platform::Bitmap(std::move(*image), false) : nullptr;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
    // Small numbers and null must be turned away before dynamic_cast, which would read them as
    // addresses.
    if (reinterpret_cast<std::uintptr_t>(object) < platform::systemBrushLimit)
        return 0;
    // A font answers with the LOGFONT it was created from, not with the font that Qt picked for
    // it.
    if (auto* font = dynamic_cast<platform::Font*>(object); font != nullptr) {
        if (buffer == nullptr || size < static_cast<int>(sizeof(LOGFONT)))
            return 0;
        *static_cast<LOGFONT*>(buffer) = font->logical;
        return sizeof(LOGFONT);
    }
    auto* bitmap = dynamic_cast<platform::Bitmap*>(object);
    // A buffer too small for the whole structure gets nothing, not a part of it.
    if (bitmap == nullptr || buffer == nullptr || size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    const QImage& image = bitmap->image;
    *static_cast<BITMAP*>(buffer) = BITMAP{0,
                                           image.width(),
                                           image.height(),
                                           static_cast<int>(image.bytesPerLine()),
                                           1,
                                           static_cast<BYTE>(bitmap->monochrome ? 1 : 24),
                                           nullptr};
    return sizeof(BITMAP);
}

BOOL DeleteObject(HGDIOBJ object) {
    // This also makes deleting null return FALSE.
    if (platform::isSystemColourBrush(object))
        return FALSE;
    // A bitmap still selected into a context stays until it is selected out.
    if (auto* bitmap = dynamic_cast<platform::Bitmap*>(object); bitmap && bitmap->selections > 0)
        return FALSE;
    delete object;
    return TRUE;
}
