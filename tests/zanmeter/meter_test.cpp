/*
 * Loads the meter library, sends its window a range and a position, and compares a row of pixels
 * from the saved picture with the highlight and window colours. Window creation is tried before
 * loading and after unloading as well, to show that the window class exists only while the library
 * is loaded.
 */
#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "platform/window.h"
#include "zanmeter/meter.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

QColor shown(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The picture goes through a PNG in the temporary directory, which is removed once loaded. A
// failed save is recorded and leaves a null image.
QImage picture(HWND window) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "zanmeter_test.png").string();
    EXPECT_TRUE(SaveWindowImage(window, path.c_str()));
    QImage image(QString::fromStdString(path));
    std::filesystem::remove(path);
    return image;
}

TEST(Meter, TheLibraryRegistersTheClassWhichDrawsTheFractionDone) {
    EXPECT_EQ(CreateWindow(meterClassName, "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr,
                           nullptr),
              nullptr);
    HINSTANCE library = LoadLibrary(ZANMETER_LIBRARY);
    ASSERT_NE(library, nullptr) << LastLibraryError();
    HWND meter = CreateWindow(meterClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 202, 22, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(meter, nullptr);
    RECT client{};
    GetClientRect(meter, &client);
    const int y = client.bottom / 2;
    const QColor done = shown(GetSysColor(COLOR_HIGHLIGHT));
    const QColor left = shown(GetSysColor(COLOR_WINDOW));

    struct Case {
        int range;
        int position;
        double doneFraction;
    };
    // A position beyond the range, 9 of 6, is drawn as full, and a range of 0 as empty.
    for (const Case c : {Case{6, 0, 0.0}, Case{6, 3, 0.5}, Case{4, 1, 0.25}, Case{6, 6, 1.0},
                         Case{6, 9, 1.0}, Case{0, 3, 0.0}}) {
        SendMessage(meter, MTR_SETRANGE, static_cast<WPARAM>(c.range), 0);
        SendMessage(meter, MTR_SETPOSITION, static_cast<WPARAM>(c.position), 0);
        const QImage image = picture(meter);
        const int width = client.right - 2;
        // For a client area 202 pixels wide, the bar has 200 inside a one-pixel border, so 3 of 6
        // puts the edge at 101. Pixels 100 to 102 are not compared, which leaves room for
        // rounding.
        const int edge = 1 + static_cast<int>(width * c.doneFraction);
        for (int x = 2; x < client.right - 2; ++x) {
            if (x < edge - 1) {
                EXPECT_EQ(image.pixelColor(x, y), done)
                    << c.position << "/" << c.range << " x " << x;
            } else if (x > edge + 1) {
                EXPECT_EQ(image.pixelColor(x, y), left)
                    << c.position << "/" << c.range << " x " << x;
            }
        }
    }
    // The window is destroyed before the library that registered its class is unloaded.
    DestroyWindow(meter);
    FreeLibrary(library);
    EXPECT_EQ(CreateWindow(meterClassName, "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr,
                           nullptr),
              nullptr)
        << "the class goes with the library";
}

} // namespace
