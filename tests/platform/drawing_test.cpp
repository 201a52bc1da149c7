/*
 * Checks drawing by reading pixels back, first from memory contexts and then from a window saved
 * as an image. The context tests share a fixture of a one-bit and a colour bitmap, each four
 * pixels wide, and compare the results of block copies pixel by pixel. The window test registers a
 * class whose procedure paints a red square, draws one more pixel through GetDC, and reads the
 * saved file with Qt. The chosen points tell background, painted square and directly drawn pixel
 * apart.
 */
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/testing.h"
#include "temp_folder.h"
#include "window_access.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

// The member initialisers create contexts and bitmaps before the constructor body runs, so the
// body only has to select each bitmap into its context. The mask has one bit a pixel, which makes
// copies into it convert colours.
struct Contexts {
    HDC mask = CreateCompatibleDC(nullptr);
    HDC colour = CreateCompatibleDC(nullptr);
    HBITMAP maskBitmap = CreateBitmap(4, 1, 1, 1, nullptr);
    HBITMAP colourBitmap = CreateCompatibleBitmap(nullptr, 4, 1);
    Contexts() {
        SelectObject(mask, maskBitmap);
        SelectObject(colour, colourBitmap);
    }
    // The contexts go first because GDI does not delete a bitmap that is still selected into one.
    ~Contexts() {
        DeleteDC(mask);
        DeleteDC(colour);
        DeleteObject(maskBitmap);
        DeleteObject(colourBitmap);
    }
};

TEST(DrawingTest, MaskFromAPictureAndTheEtchedCopies) {
    Contexts c;
    // A picture of face, highlight, drawing and face pixels.
    const COLORREF face = RGB(192, 192, 192);
    const COLORREF picture[] = {face, white, black, face};
    for (int x = 0; x < 4; ++x)
        SetPixel(c.colour, x, 0, picture[x]);
    RECT all{0, 0, 4, 1};
    HBRUSH whiteBrush = CreateSolidBrush(white);
    FillRect(c.mask, &all, whiteBrush);
    // A copy from colour to one bit turns pixels of the source's background colour white and all
    // others black. With face as background the mask becomes white, black, black, white.
    SetBkColor(c.colour, face);
    BitBlt(c.mask, 0, 0, 4, 1, c.colour, 0, 0, SRCCOPY);
    SetBkColor(c.colour, white);
    // The second copy, with white as background, yields black, white, black, black and is ORed in.
    // Only the black drawing pixel at x = 2 stays black in the mask.
    BitBlt(c.mask, 0, 0, 4, 1, c.colour, 0, 0, SRCPAINT);
    const COLORREF maskExpected[] = {white, white, black, white};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(GetPixel(c.mask, x, 0), maskExpected[x]) << x;

    // Where the mask is black the brush is painted; elsewhere the target stays (PSDPxax).
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP targetBitmap = CreateCompatibleBitmap(nullptr, 4, 1);
    SelectObject(target, targetBitmap);
    HBRUSH blueBrush = CreateSolidBrush(blue);
    FillRect(target, &all, blueBrush);
    HBRUSH redBrush = CreateSolidBrush(red);
    SelectObject(target, redBrush);
    // A one-bit source copied to colour takes the text colour for 0 bits and the background colour
    // for 1 bits. Black and white make these all zeros and all ones, which the bitwise operation
    // below needs.
    SetTextColor(target, black);
    SetBkColor(target, white);
    // The operation computes P ^ (S & (D ^ P)) from brush P, source S and target D. White in the
    // mask gives back D, blue; black gives P, red, which happens only at x = 2.
    BitBlt(target, 0, 0, 4, 1, c.mask, 0, 0, 0x00B8074A);
    const COLORREF etched[] = {blue, blue, red, blue};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(GetPixel(target, x, 0), etched[x]) << x;
    // The target context still holds its bitmap and the red brush, so it is deleted before them.
    DeleteDC(target);
    DeleteObject(targetBitmap);
    DeleteObject(whiteBrush);
    DeleteObject(blueBrush);
    DeleteObject(redBrush);
}

TEST(DrawingTest, WindowOriginShiftsWhatIsCopied) {
    Contexts c;
    for (int x = 0; x < 4; ++x)
        SetPixel(c.colour, x, 0, RGB(static_cast<BYTE>(x * 10), 0, 0));
    SetWindowOrgEx(c.colour, 2, 0, nullptr);
    // With the window origin at 2, logical x = 3 is device pixel 3 - 2 = 1, which was set to red
    // 10 before the shift.
    EXPECT_EQ(GetPixel(c.colour, 3, 0), RGB(10, 0, 0));
}

LRESULT paintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        // FillRect leaves out the right and bottom edges, so the square covers pixels 2 to 5 each
        // way. The points (10, 5) and (15, 8) tested later lie outside it.
        RECT square{2, 2, 6, 6};
        HBRUSH brush = CreateSolidBrush(red);
        FillRect(dc, &square, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

TEST(DrawingTest, PaintMessageDrawsOverTheClassBackgroundAndShowsInTheImage) {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = paintingProc;
    windowClass.hbrBackground = SystemColourBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = "PaintingWindow";
    ASSERT_NE(RegisterClass(&windowClass), 0);
    HWND window = CreateWindow("PaintingWindow", "paint", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 20, 10,
                               nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    HDC dc = GetDC(window);
    SetPixel(dc, 10, 5, blue);
    ReleaseDC(window, dc);

    TempFolder folder;
    ASSERT_TRUE(SaveWindowImage(window, folder.file("window.png").c_str()));
    QImage image(QString::fromStdString(folder.file("window.png")));
    ASSERT_EQ(image.size(), QSize(20, 10));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(255, 0, 0));
    // The expected background is read from the same system colour the class brush uses, so the
    // test does not depend on a particular grey.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(image.pixelColor(15, 8), QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 0, 255)) << "what GetDC drew stays";
    DestroyWindow(window);
}

} // namespace
