// Writes the library's pictures, its cursor and a toolbar carrying the editor's buttons as
// PNG files into the folder given, for looking at them.
#include "loaded_library.h"
#include "packed_dib.h"
#include "toolbar/messages.h"
#include "toolbar/painting.h"
#include "toolbar_fixture.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Enlarges by repeating pixels, without smoothing: at scale 6 the image columns 0 to 5 all show
// column 0 of the surface. The scale must be at least 1.
QImage imageOf(const kzqmidi::Surface& surface, int scale) {
    QImage image(surface.width * scale, surface.height * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const kzqmidi::Rgb c = surface.at(x / scale, y / scale);
            image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
        }
    return image;
}

bool save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + "/" + name;
    // The file type follows from the ending of the name. Paths written go to standard output and
    // failures to standard error, so the list of files can be used by itself.
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The cursor's transparent pixels show as a light checkerboard.
kzqmidi::Surface cursorSurface(const kzqmidi::PackedDib& cursor) {
    // A cursor DIB stacks two masks and so has twice the visible height: 64 rows make a picture of
    // 32.
    kzqmidi::Surface surface(cursor.width, cursor.height / 2, {});
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            // Rows counted from the top reach the AND mask first, where 1 lets the screen show
            // through. The XOR mask below it is not read, so every other pixel is drawn black.
            const bool transparent = cursor.index(x, y) == 1;
            // The squares are 4 pixels wide: x 5, y 0 gives 1 + 0, which is odd, and takes the
            // darker grey.
            const kzqmidi::Rgb checker =
                (x / 4 + y / 4) % 2 ? kzqmidi::Rgb{220, 220, 220} : kzqmidi::Rgb{250, 250, 250};
            surface.set(x, y, transparent ? checker : kzqmidi::Rgb{0, 0, 0});
        }
    return surface;
}

// The editor's toolbar in the classic colours: Save and Rewind disabled, Thru checked.
kzqmidi::Surface editorToolBar(const LoadedLibrary& library) {
    const kzqmidi::SystemColours colours{{192, 192, 192}, {128, 128, 128}, {255, 255, 255},
                                         {0, 0, 0},       {0, 0, 0},       {0, 0, 128},
                                         {255, 255, 255}};
    // The loader below ignores its module argument, so this made-up pointer only fills the field
    // and is not followed here.
    ModuleObject* const self = reinterpret_cast<ModuleObject*>(1);
    const kzqmidi::BitmapLoader loadBitmap = [&](HINSTANCE,
                                                 int id) -> std::optional<kzqmidi::ResourceBytes> {
        // The bytes handed out stay in the library's memory, so the library must remain loaded
        // until painting is done.
        const ResourceEntry* entry = library.find(ResourceKind::Bitmap, id);
        if (entry == nullptr)
            return std::nullopt;
        return kzqmidi::ResourceBytes{entry->data, entry->size};
    };
    kzqmidi::ToolBarState state;
    RecordingWindow window;
    // Each strip holds nine pictures, the number passed with it below. Pictures are numbered on
    // through the strips in the order added, so 998 supplies 0 to 8 and 999 supplies 9 to 17.
    const ToolBitmapSource strip998{self, 998, nullptr, 0};
    const ToolBitmapSource strip999{self, 999, nullptr, 0};
    kzqmidi::toolBarMessage(state, window, TOOLBAR_ADDBITMAP, 9,
                            reinterpret_cast<LPARAM>(&strip998));
    kzqmidi::toolBarMessage(state, window, TOOLBAR_ADDBITMAP, 9,
                            reinterpret_cast<LPARAM>(&strip999));
    // A named vector, because the message passes only its address and the buttons must still be
    // there during the call.
    std::vector<ToolButton> buttons = editorButtons();
    kzqmidi::toolBarMessage(state, window, TOOLBAR_ADDBUTTONS, buttons.size(),
                            reinterpret_cast<LPARAM>(buttons.data()));
    // The last argument is the new state: 0 disables, 1 checks. The commands must belong to
    // buttons already added, so these messages come after the adding.
    kzqmidi::toolBarMessage(state, window, TOOLBAR_ENABLEBUTTON, 1227, 0);
    kzqmidi::toolBarMessage(state, window, TOOLBAR_ENABLEBUTTON, 1278, 0);
    kzqmidi::toolBarMessage(state, window, TOOLBAR_CHECKBUTTON, 1279, 1);

    kzqmidi::SharedDrawing shared;
    // Painting needs the shared mask and dither, so they are acquired before it and given back
    // after. The finished surface does not depend on them.
    kzqmidi::acquireDrawing(shared, colours);
    // Painting leaves pixels outside the buttons alone, so the surface starts out filled with the
    // face colour.
    kzqmidi::Surface target(460, TOOLBAR_HEIGHT, colours.buttonFace);
    kzqmidi::paintToolBar(state, shared, colours, loadBitmap, target,
                          {0, 0, target.width, target.height});
    kzqmidi::releaseDrawing(shared);
    return target;
}

} // namespace

// Returns 2 for wrong arguments, 1 when a file could not be written and 0 when all were.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = argv[1];
    // Creates missing parent folders too. Its result is not looked at, because a folder that could
    // not be made shows up when the first picture is saved.
    QDir().mkpath(folder);
    LoadedLibrary library;
    auto bitmap = [&](int id) {
        const ResourceEntry* entry = library.find(ResourceKind::Bitmap, id);
        return kzqmidi::surfaceOf(*kzqmidi::readPackedDib(entry->data, entry->size));
    };
    const ResourceEntry* cursor = library.find(ResourceKind::Cursor, "SysEx");
    // The chain stops at the first picture that fails, so later ones are then neither drawn nor
    // written. The strips are enlarged six times, which makes 864 by 90 pixels of 144 by 15.
    const bool written =
        save(imageOf(bitmap(1), 1), folder, "ZanBMP.png") &&
        save(imageOf(bitmap(2), 1), folder, "SmallZanBMP.png") &&
        save(imageOf(bitmap(998), 6), folder, "strip998.png") &&
        save(imageOf(bitmap(999), 6), folder, "strip999.png") &&
        save(imageOf(cursorSurface(*kzqmidi::readPackedDib(cursor->data, cursor->size)), 6), folder,
             "SysEx.png") &&
        save(imageOf(editorToolBar(library), 1), folder, "toolbar.png") &&
        save(imageOf(editorToolBar(library), 3), folder, "toolbar-x3.png");
    return written ? 0 : 1;
}
