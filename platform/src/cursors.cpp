/*
 * Loads cursors and icons from the resources of a module and shows a cursor as Qt's
 * application-wide override cursor. A load finds the resource entry, decodes its picture on the
 * first request and keeps it in one cache for the whole process, so a handle is a pointer to a
 * cached object and loading the same entry again gives the same handle. The colour and mask images
 * become Qt cursors and icons only when they are needed. A mutex guards both maps of the cache
 * while an entry is looked up or filled.
 */
#include "dib.h"
#include "icons.h"
#include "platform/cursor.h"
#include "platform/resources.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

// Either the shape is set and the picture stays empty, or there is no shape and the picture holds
// the decoded images.
struct CursorObject {
    std::optional<Qt::CursorShape> shape;
    platform::MaskedImage picture;
};

struct IconObject {
    platform::MaskedImage picture;
};

namespace platform {
namespace {

struct CursorCache {
    std::mutex lock;
    std::map<std::pair<HINSTANCE, const ResourceEntry*>, std::unique_ptr<CursorObject>> loaded;
    std::map<std::pair<HINSTANCE, const ResourceEntry*>, std::unique_ptr<IconObject>> icons;
    CursorObject arrow{Qt::ArrowCursor, {}};
    CursorObject wait{Qt::WaitCursor, {}};
};

CursorCache& cache() {
    static CursorCache instance;
    return instance;
}

// Non-null exactly while SetCursor has an override cursor pushed in QApplication; the two must
// change together.
HCURSOR shownCursor = nullptr;

// Where the mask hides the screen a pixel is black or white; where it shows the screen a
// white pixel inverts it, as the two-colour cursors of the original platform did.
QCursor toQCursor(const CursorObject& cursor) {
    if (cursor.shape)
        return QCursor(*cursor.shape);
    const QImage& colour = cursor.picture.colour;
    const QImage& mask = cursor.picture.mask;
    QImage black(colour.size(), QImage::Format_MonoLSB);
    QImage opaque(colour.size(), QImage::Format_MonoLSB);
    // Index 1 is black and index 0 white, so a set bit survives the conversion to QBitmap as a set
    // bit.
    const QList<QRgb> table{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    black.setColorTable(table);
    opaque.setColorTable(table);
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            bool see = qRed(mask.pixel(x, y)) != 0;
            bool white = qGray(colour.pixel(x, y)) > 127;
            // As (black, opaque) bits: a hidden screen gives (1, 1) for black and (0, 1) for
            // white; a visible screen gives (0, 0) for transparent and (1, 0) for inverted.
            black.setPixel(x, y, see == white ? 1 : 0);
            opaque.setPixel(x, y, see ? 0 : 1);
        }
    }
    return QCursor(QBitmap::fromImage(black), QBitmap::fromImage(opaque), 0, 0);
}

} // namespace

// Where the mask shows the screen the icon is transparent.
QIcon iconPixmap(HICON icon) {
    if (icon == nullptr)
        return QIcon();
    // The conversion supplies the alpha channel the transparent pixels need, and works on a copy
    // so that the cached picture stays as decoded.
    QImage image = icon->picture.colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(icon->picture.mask.pixel(x, y)) != 0)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

} // namespace platform

HCURSOR LoadCursor(HINSTANCE module, const char* name) {
    platform::CursorCache& c = platform::cache();
    // The pointer itself is compared, not a text, and only a null module selects the built-in
    // shapes.
    if (module == nullptr && name == IDC_WAIT)
        return &c.wait;
    if (module == nullptr && name == IDC_ARROW)
        return &c.arrow;
    HRSRC resource = FindResource(module, name, RT_CURSOR);
    if (resource == nullptr)
        return nullptr;
    std::lock_guard guard(c.lock);
    // If decoding fails the slot stays empty, so the next load of the same entry tries again.
    auto& slot = c.loaded[{module, resource}];
    if (!slot) {
        auto picture = platform::decodeMaskedDib(resource->data, resource->size);
        if (!picture)
            return nullptr;
        slot = std::make_unique<CursorObject>(CursorObject{std::nullopt, std::move(*picture)});
    }
    return slot.get();
}

HICON LoadIcon(HINSTANCE module, const char* name) {
    HRSRC resource = FindResource(module, name, RT_ICON);
    if (resource == nullptr)
        return nullptr;
    platform::CursorCache& c = platform::cache();
    std::lock_guard guard(c.lock);
    auto& slot = c.icons[{module, resource}];
    if (!slot) {
        auto picture = platform::decodeMaskedDib(resource->data, resource->size);
        if (!picture)
            return nullptr;
        slot = std::make_unique<IconObject>(IconObject{std::move(*picture)});
    }
    return slot.get();
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = platform::shownCursor;
    if (cursor == previous)
        return previous;
    // The old override is popped before a new one is pushed, otherwise Qt's stack would grow with
    // each change and a null cursor would uncover an older one.
    if (previous != nullptr)
        QApplication::restoreOverrideCursor();
    if (cursor != nullptr)
        QApplication::setOverrideCursor(platform::toQCursor(*cursor));
    platform::shownCursor = cursor;
    return previous;
}
