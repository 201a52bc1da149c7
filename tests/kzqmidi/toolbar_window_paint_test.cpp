// What the toolbar window shows, read back from a picture of the window.
#include "packed_dib.h"
#include "platform/testing.h"
#include "toolbar_window_fixture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <filesystem>

namespace {

// A COLORREF keeps red in its lowest byte and a QRgb keeps blue there, so the channels are moved
// one by one. qRgb also sets full alpha, as the pixels of an RGB32 image have.
QRgb rgbOf(COLORREF colour) {
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Asks for the colour at each call, so expectations made after a palette change follow the new
// colours.
QRgb system(int index) {
    return rgbOf(GetSysColor(index));
}

// Saves the window to a file and loads that file again. The conversion to RGB32 makes every pixel
// opaque, so it compares equal to a qRgb value. A failed save is recorded as a test failure but
// does not stop the caller.
QImage shownImage(HWND window, const std::string& name) {
    std::filesystem::create_directories(KZQMIDI_PICTURES_DIR);
    const std::string path = std::string(KZQMIDI_PICTURES_DIR) + "/" + name;
    EXPECT_TRUE(SaveWindowImage(window, path.c_str()));
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

// The system colour that each strip colour of a button picture is drawn in.
QRgb mappedColour(kzqmidi::Rgb stripColour) {
    struct Row {
        kzqmidi::Rgb strip;
        int systemColour;
    };
    constexpr Row colourMap[] = {
        {{0, 0, 0}, COLOR_BTNTEXT},       {{128, 128, 128}, COLOR_BTNSHADOW},
        {{192, 192, 192}, COLOR_BTNFACE}, {{255, 255, 255}, COLOR_BTNHIGHLIGHT},
        {{0, 0, 255}, COLOR_HIGHLIGHT},   {{255, 0, 255}, COLOR_WINDOW},
    };
    for (const Row& row : colourMap)
        if (row.strip == stripColour)
            return system(row.systemColour);
    // A colour outside the table is expected to be shown as it is in the strip.
    return qRgb(stripColour.red, stripColour.green, stripColour.blue);
}

// Holds a changed application palette for one scope. The palette is shared by the whole process,
// so the destructor puts the old one back even when an ASSERT leaves the test early. A copy would
// restore it a second time, hence no copying.
class PaletteChange {
public:
    explicit PaletteChange(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteChange() { QApplication::setPalette(saved_); }
    PaletteChange(const PaletteChange&) = delete;
    PaletteChange& operator=(const PaletteChange&) = delete;

private:
    QPalette saved_;
};

} // namespace

class ToolBarPaintTest : public ToolBarWindowTest {
protected:
    void SetUp() override {
        ToolBarWindowTest::SetUp();
        addEditorButtons();
    }

    // Every pixel of the picture as the strip holds it, in the current system colours.
    void expectPicture(const QImage& shown, int picture, int x, int y) {
        // Strip 998 holds pictures 0 to 8 and strip 999 those from 9 on, each 16 pixels wide.
        // Picture 12 is thus column 3 of strip 999 and starts at x 48. A failed ASSERT here
        // returns from this helper only, and the calling test goes on.
        HRSRC resource = FindResource(library, MAKEINTRESOURCE(picture < 9 ? 998 : 999), RT_BITMAP);
        ASSERT_NE(resource, nullptr);
        const auto dib = kzqmidi::readPackedDib(resource->data, resource->size);
        ASSERT_TRUE(dib);
        const int stripX = 16 * (picture % 9);
        // Differences are counted and checked once, so a wrong picture gives one message instead
        // of up to 240.
        int mismatches = 0;
        for (int row = 0; row < 15; ++row)
            for (int column = 0; column < 16; ++column)
                mismatches += shown.pixel(x + column, y + row) !=
                              mappedColour(dib->colour(stripX + column, row));
        EXPECT_EQ(mismatches, 0) << "picture " << picture << " at " << x << "," << y;
    }

    // The frame and outer highlight and shadow of a raised button at left.
    void expectRaisedBorder(const QImage& shown, int left) {
        // Samples single pixels of each edge. For newLeft, 8, the shadow is read at (30, 3) on the
        // right and (9, 22) at the bottom. The corner itself stays in the face colour.
        const int top = buttonTopY;
        EXPECT_EQ(shown.pixel(left, top), system(COLOR_BTNFACE)) << "corner";
        EXPECT_EQ(shown.pixel(left + 1, top), system(COLOR_WINDOWFRAME));
        EXPECT_EQ(shown.pixel(left, top + 1), system(COLOR_WINDOWFRAME));
        EXPECT_EQ(shown.pixel(left + 1, top + 1), system(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(shown.pixel(left + 22, top + 1), system(COLOR_BTNSHADOW));
        EXPECT_EQ(shown.pixel(left + 1, top + 20), system(COLOR_BTNSHADOW));
    }

    // An up button also has the inner shadow, which a checked one's dither covers.
    void expectUpBorder(const QImage& shown, int left) {
        expectRaisedBorder(shown, left);
        // The inner shadow runs one pixel inside the outer one: column 21 beside 22, row 19 above
        // 20.
        EXPECT_EQ(shown.pixel(left + 21, buttonTopY + 2), system(COLOR_BTNSHADOW));
        EXPECT_EQ(shown.pixel(left + 2, buttonTopY + 19), system(COLOR_BTNSHADOW));
    }
};

TEST_F(ToolBarPaintTest, UpButtonsShowTheirBorderAndPictureAtThreeThree) {
    const QImage shown = shownImage(toolbar, "toolbar-window-up.png");
    ASSERT_EQ(shown.height(), 27);
    // The three pictures cover both strips: 3 comes from strip 998, 9 and 12 from strip 999.
    for (const auto& [left, picture] : {std::pair{newLeft, 3}, {playLeft, 9}, {panicLeft, 12}}) {
        SCOPED_TRACE(left);
        expectUpBorder(shown, left);
        expectPicture(shown, picture, left + 3, buttonTopY + 3);
    }
    EXPECT_EQ(shown.pixel(newLeft - 1, 12), system(COLOR_BTNFACE)) << "nothing left of it";
}

TEST_F(ToolBarPaintTest, CheckedButtonKeepsItsBorderWithThePictureMovedAndTheDither) {
    // Taken before the button is checked, as the reference for where its drawing was.
    const QImage up = shownImage(toolbar, "toolbar-window-up.png");
    send(TOOLBAR_CHECKBUTTON, 1279, 1);
    const QImage checked = shownImage(toolbar, "toolbar-window-checked.png");
    expectRaisedBorder(checked, thruLeft);
    int moved = 0;
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 16; ++column) {
            // The reference drawing starts at (3, 3) in the button and the checked one at (4, 4).
            // Pixels in the face colour are background, where the dither may show, so they are not
            // compared.
            const QRgb before = up.pixel(thruLeft + 3 + column, buttonTopY + 3 + row);
            if (before != system(COLOR_BTNFACE)) {
                ++moved;
                EXPECT_EQ(checked.pixel(thruLeft + 4 + column, buttonTopY + 4 + row), before);
            }
        }
    // Without this count the loop could pass by comparing no pixel at all.
    EXPECT_GT(moved, 20) << "the picture has a drawing";
    // The inner area's top row lies outside the picture: the dither, aligned to the window.
    for (int x = thruLeft + 2; x < thruLeft + 23; ++x) {
        // The pattern depends on window coordinates, not on the button's edge. At y 4, x 153 gives
        // 157, odd, so highlight; x 154 gives 158, even, so face.
        const int y = buttonTopY + 2;
        EXPECT_EQ(checked.pixel(x, y),
                  (x + y) % 2 ? system(COLOR_BTNHIGHLIGHT) : system(COLOR_BTNFACE))
            << x;
    }
    // The neighbour that is not checked keeps its picture in place.
    expectPicture(checked, 3, newLeft + 3, buttonTopY + 3);
}

TEST_F(ToolBarPaintTest, SystemColourChangeRebuildsBordersDitherAndPictures) {
    // Makes the toolbar paint once in the old colours, so that anything it keeps from that
    // painting has to be replaced later.
    shownImage(toolbar, "toolbar-window-up.png");
    send(TOOLBAR_CHECKBUTTON, 1279, 1);
    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Button, QColor(200, 180, 40));
    changed.setColor(QPalette::Dark, QColor(90, 20, 20));
    changed.setColor(QPalette::Light, QColor(250, 240, 160));
    changed.setColor(QPalette::Shadow, QColor(0, 0, 120));
    changed.setColor(QPalette::ButtonText, QColor(10, 90, 10));
    PaletteChange change(changed);
    // If the palette did not reach GetSysColor, the helpers below would expect the old colours and
    // prove nothing.
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), RGB(200, 180, 40)) << "the platform's system colours";
    // The toolbar is told by an explicit message; the test does not count on the palette change to
    // send one.
    send(WM_SYSCOLORCHANGE);
    const QImage shown = shownImage(toolbar, "toolbar-window-colours.png");
    expectUpBorder(shown, newLeft);
    expectPicture(shown, 3, newLeft + 3, buttonTopY + 3);
    expectPicture(shown, 12, panicLeft + 3, buttonTopY + 3);
    const int y = buttonTopY + 2;
    // Fixed colours, independent of GetSysColor: at y 4, x 153 has an odd sum and shows the
    // highlight, x 154 an even one and shows the face.
    EXPECT_EQ(shown.pixel(thruLeft + 2, y), rgbOf(RGB(250, 240, 160))) << "dither highlight";
    EXPECT_EQ(shown.pixel(thruLeft + 3, y), rgbOf(RGB(200, 180, 40))) << "dither face";
}

TEST_F(ToolBarPaintTest, EditorToolbarPicture) {
    send(TOOLBAR_ENABLEBUTTON, 1227, 0);
    send(TOOLBAR_ENABLEBUTTON, 1278, 0);
    send(TOOLBAR_ENABLEBUTTON, 2324, 0);
    send(TOOLBAR_CHECKBUTTON, 1279, 1);
    const QImage shown = shownImage(toolbar, "toolbar-window.png");
    // Disabling changes the picture but leaves the whole up border.
    expectUpBorder(shown, saveLeft);
    const auto textPixels = [&shown](int left) {
        int count = 0;
        for (int row = 0; row < 15; ++row)
            for (int column = 0; column < 16; ++column)
                count +=
                    shown.pixel(left + 3 + column, buttonTopY + 3 + row) == system(COLOR_BTNTEXT);
        return count;
    };
    // The enabled button is the control: it shows that the count finds text pixels, so the zero
    // for the disabled one means something.
    EXPECT_GT(textPixels(newLeft), 0);
    EXPECT_EQ(textPixels(saveLeft), 0) << "a disabled picture is etched in highlight and shadow";
    // An enlarged copy for looking at the pixels.
    EXPECT_TRUE(shown.scaled(shown.size() * 4)
                    .save(QString(KZQMIDI_PICTURES_DIR) + "/toolbar-window-x4.png", "PNG"));
    const QImage frameImage = shownImage(frame, "toolbar-window-frame.png");
    EXPECT_FALSE(frameImage.isNull());
}
