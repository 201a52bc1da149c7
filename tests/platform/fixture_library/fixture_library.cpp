// A library as the programs load them: resources, a start routine that registers a window
// class, and an exit procedure.
#include "../dib_builder.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/window.h"

#include <cstring>
#include <vector>

namespace {

// The module test declares this struct again and reads it through FixtureCounters, so the order
// and types of the fields must change in both places together.
struct Counters {
    int libMainCalls;
    int wepCalls;
    int createdWindows;
};

Counters counters{};
// Set by LibMain, and needed when painting so that LoadBitmap searches this library's resources
// and not the program's.
HINSTANCE libraryInstance = nullptr;

const char libraryText[] = "Text of the library";
const unsigned char songBytes[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6};

LRESULT fixtureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        ++counters.createdWindows;
        // Writes the two extra bytes that LibMain reserves with cbWndExtra. A test reads the value
        // back to prove that this procedure saw the creation message.
        SetWindowWord(window, 0, 0x5A5A);
        return 0;
    }
    if (message == WM_PAINT) {
        // The strip picture 998, drawn as a toolbar draws its buttons.
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HDC glyphs = CreateCompatibleDC(dc);
        HBITMAP strip = LoadBitmap(libraryInstance, MAKEINTRESOURCE(998));
        HGDIOBJ previous = SelectObject(glyphs, strip);
        BitBlt(dc, 1, 1, 3, 2, glyphs, 0, 0, SRCCOPY);
        // Puts the context's first bitmap back, so the strip is no longer selected anywhere when
        // it is deleted.
        SelectObject(glyphs, previous);
        DeleteDC(glyphs);
        DeleteObject(strip);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

const std::vector<unsigned char>& stripBitmap() {
    // From the standard colours this gives red, green, blue on top and black, white, light grey
    // below. The vector is static because the resource table keeps a bare pointer to its bytes.
    static const std::vector<unsigned char> bytes = testdib::fourBit(3, 2, {9, 10, 12, 0, 15, 8});
    return bytes;
}

const std::vector<unsigned char>& namedBitmap() {
    static const std::vector<unsigned char> bytes =
        testdib::fourBit(5, 4, std::vector<int>(20, 11));
    return bytes;
}

const std::vector<unsigned char>& sysExCursor() {
    static const std::vector<unsigned char> bytes = [] {
        std::vector<bool> ink(32 * 32, false);
        // Indices 0 to 31 are the top row of the 32 by 32 picture, so the cursor is a black line
        // along its upper edge.
        for (int x = 0; x < 32; ++x)
            ink[static_cast<std::size_t>(x)] = true;
        return testdib::cursor(32, ink);
    }();
    return bytes;
}

} // namespace

// The entries and the table are static, so the returned pointer stays usable after the call. The
// pixel vectors are built on the first call, while the entries are being initialised.
extern "C" const ResourceTable* ModuleResources() {
    static const ResourceEntry entries[] = {
        {ResourceKind::String, 1002, nullptr, libraryText, std::strlen(libraryText)},
        {ResourceKind::Bitmap, 998, nullptr, stripBitmap().data(), stripBitmap().size()},
        {ResourceKind::Bitmap, 1, "ZanBMP", namedBitmap().data(), namedBitmap().size()},
        {ResourceKind::RawData, 1, "AboutMFF", songBytes, sizeof songBytes},
        {ResourceKind::Cursor, 1, "SysEx", sysExCursor().data(), sysExCursor().size()},
    };
    static const ResourceTable table{entries, std::size(entries)};
    return &table;
}

extern "C" int LibMain(HINSTANCE instance) {
    ++counters.libMainCalls;
    libraryInstance = instance;
    WNDCLASS windowClass{};
    // A global class can be found by windows created under another instance. The module test
    // relies on it when it creates one with a null instance.
    windowClass.style = CS_GLOBALCLASS;
    windowClass.lpfnWndProc = fixtureWindowProc;
    windowClass.cbWndExtra = 2;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "Fixture_Class";
    RegisterClass(&windowClass);
    // A nonzero result reports that the library started successfully.
    return 1;
}

extern "C" int WEP(int) {
    ++counters.wepCalls;
    return 1;
}

extern "C" Counters* FixtureCounters() {
    return &counters;
}
