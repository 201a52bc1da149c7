/*
 * Paints toolbars onto small in-memory surfaces and checks single pixels against the colour each
 * should have. The fixture supplies a made-up strip through a counting loader, one acquired set of
 * shared drawing objects and a helper that paints a single button. The state is kept between
 * paints, so a test can tell a reused strip from one rebuilt after a colour change. The last two
 * tests leave painting out and check the use counts and the colour check by themselves.
 */
#include "dib_builder.h"
#include "kzqmidi/toolbar.h"
#include "toolbar/painting.h"
#include "toolbar/strips.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using kzqmidi::Rgb;
using kzqmidi::Surface;

// Differs from every colour of both schemes, so a pixel that still has it was not painted.
constexpr Rgb background{1, 2, 3};

// No two colours are alike, so a pixel's value tells which role was used to paint it.
const kzqmidi::SystemColours coloursA{{10, 20, 30},    {40, 50, 60},    {70, 80, 90},
                                      {100, 110, 120}, {130, 140, 150}, {160, 170, 180},
                                      {190, 200, 210}};
// Each component is one more than in the first scheme, so a colour left over from before a change
// cannot pass for a new one.
const kzqmidi::SystemColours coloursB{{11, 21, 31},    {41, 51, 61},    {71, 81, 91},
                                      {101, 111, 121}, {131, 141, 151}, {161, 171, 181},
                                      {191, 201, 211}};

// Two pictures; in each, the first row starts black, white, dark grey, blue, magenta on light
// grey, so the colour map and the picture's place show in single pixels.
std::vector<std::uint8_t> testStrip() {
    // Both pictures start with the same five colours because x is taken modulo 16; all other
    // pixels are index 8.
    return fourBitDib(32, 15, [](int x, int y) {
        if (y == 0 && x % 16 < 5)
            return std::array{0, 15, 7, 12, 13}[x % 16];
        return 8;
    });
}

// A made-up address that is only compared in the loader below and never followed there.
ModuleObject* const module = reinterpret_cast<ModuleObject*>(0x2000);

class ToolBarPainting : public testing::Test {
protected:
    void SetUp() override {
        strip = testStrip();
        // Counts requests before deciding on them, so refused ones are counted too. Only id 1 of
        // this module gives a strip; any other request acts as a missing resource.
        loadBitmap = [this](HINSTANCE instance, int id) -> std::optional<kzqmidi::ResourceBytes> {
            ++loads[id];
            if (instance != module || id != 1)
                return std::nullopt;
            return kzqmidi::ResourceBytes{strip.data(), strip.size()};
        };
        // The strip covers pictures 0 and 1, so the next bitmap a test adds starts at picture 2.
        kzqmidi::addBitmap(state, 2, {module, 1, nullptr, 0});
        // Matched by the release in TearDown. A test that acquires once more has to release once
        // more itself.
        kzqmidi::acquireDrawing(shared, coloursA);
    }
    void TearDown() override { kzqmidi::releaseDrawing(shared); }

    // One button showing picture 0 at x 8, y 2 of a 27-high client area.
    Surface paintOne(std::uint8_t buttonState, const kzqmidi::SystemColours& colours) {
        // Only the buttons are replaced; the bitmaps with their built strips stay, which the tests
        // of colour changes depend on.
        state.buttons = {{0, 100, buttonState, 0}};
        Surface target(40, 27, background);
        kzqmidi::paintToolBar(state, shared, colours, loadBitmap, target, {0, 0, 40, 27});
        return target;
    }

    kzqmidi::ToolBarState state;
    kzqmidi::SharedDrawing shared;
    std::vector<std::uint8_t> strip;
    std::map<int, int> loads;
    kzqmidi::BitmapLoader loadBitmap;
};

// Shortens the expectations below; tests that use the second scheme name it in full.
const auto& c = coloursA;

TEST_F(ToolBarPainting, UpButtonHasFrameHighlightShadowAndPictureAtThreeThree) {
    // The button is 24 by 22, so its frame runs from x 8 to 31 and y 2 to 23. The picture's corner
    // lies 3 further in at (11, 5), and the five test colours follow from there to the right.
    const Surface s = paintOne(BUTTON_ENABLED, c);
    EXPECT_EQ(s.at(8, 2), c.buttonFace) << "corner keeps the face";
    EXPECT_EQ(s.at(9, 2), c.windowFrame);
    EXPECT_EQ(s.at(8, 3), c.windowFrame);
    EXPECT_EQ(s.at(31, 3), c.windowFrame);
    EXPECT_EQ(s.at(9, 23), c.windowFrame);
    EXPECT_EQ(s.at(9, 3), c.buttonHighlight);
    EXPECT_EQ(s.at(29, 3), c.buttonHighlight);
    EXPECT_EQ(s.at(9, 21), c.buttonHighlight);
    EXPECT_EQ(s.at(9, 22), c.buttonShadow);
    // The shadow is two pixels wide, at x 29 and 30, but the highlight runs through its top row as
    // far as x 29.
    EXPECT_EQ(s.at(30, 3), c.buttonShadow);
    EXPECT_EQ(s.at(29, 4), c.buttonShadow);
    EXPECT_EQ(s.at(10, 21), c.buttonShadow);
    EXPECT_EQ(s.at(11, 5), c.buttonText) << "black through the colour map";
    EXPECT_EQ(s.at(12, 5), c.buttonHighlight);
    EXPECT_EQ(s.at(13, 5), c.buttonShadow);
    EXPECT_EQ(s.at(14, 5), c.highlight);
    EXPECT_EQ(s.at(15, 5), c.window);
    EXPECT_EQ(s.at(16, 5), c.buttonFace);
    EXPECT_EQ(s.at(7, 10), background) << "nothing outside the button";
    EXPECT_EQ(s.at(32, 10), background);
}

TEST_F(ToolBarPainting, PressedButtonIsSunkenWithThePictureAtFourFour) {
    // The picture moves by one pixel to (12, 6), so its old corner at (11, 5) shows the plain face
    // again. The shadow changes sides and runs along the top and left.
    const Surface s = paintOne(BUTTON_ENABLED | BUTTON_PRESSED, c);
    EXPECT_EQ(s.at(9, 2), c.windowFrame);
    EXPECT_EQ(s.at(9, 3), c.buttonShadow);
    EXPECT_EQ(s.at(20, 3), c.buttonShadow);
    EXPECT_EQ(s.at(9, 20), c.buttonShadow);
    EXPECT_EQ(s.at(30, 10), c.buttonFace) << "no shadow on the right when down";
    EXPECT_EQ(s.at(12, 6), c.buttonText);
    EXPECT_EQ(s.at(11, 5), c.buttonFace);
}

TEST_F(ToolBarPainting, CheckedButtonStaysRaisedWithDitherAroundThePicture) {
    // The dither alternates like a chessboard: 10 + 4 is even and shows the face, 11 + 4 is odd
    // and shows the highlight.
    const Surface s = paintOne(BUTTON_ENABLED | BUTTON_CHECKED, c);
    EXPECT_EQ(s.at(9, 3), c.buttonHighlight) << "raised border";
    EXPECT_EQ(s.at(12, 6), c.buttonText) << "picture moved down and right";
    EXPECT_EQ(s.at(10, 4), c.buttonFace) << "even x + y of the dither";
    EXPECT_EQ(s.at(11, 4), c.buttonHighlight) << "odd x + y of the dither";
    // The picture starts at x 12 here, so x 17 is its sixth pixel, the first with the face index.
    // It takes the dither, while drawn pixels such as the dark grey at x 14 cover it.
    EXPECT_EQ(s.at(17, 6), c.buttonHighlight) << "picture's face pixel dithered";
    EXPECT_EQ(s.at(18, 6), c.buttonFace);
    EXPECT_EQ(s.at(14, 6), c.buttonShadow) << "the picture's drawing stays";
}

TEST_F(ToolBarPainting, DisabledPictureIsEtched) {
    // A state of 0 lacks the enabled bit. The picture is then reduced to what is drawn and what is
    // background, with white counted as background, and the drawn part appears twice, once in each
    // edge colour.
    const Surface s = paintOne(0, c);
    EXPECT_EQ(s.at(9, 3), c.buttonHighlight);
    EXPECT_EQ(s.at(11, 5), c.buttonShadow) << "shadow copy where the picture draws";
    EXPECT_EQ(s.at(12, 6), c.buttonHighlight) << "highlight copy one pixel down and right";
    EXPECT_EQ(s.at(12, 5), c.buttonFace) << "the picture's white is background";
    EXPECT_EQ(s.at(13, 5), c.buttonShadow);
    EXPECT_EQ(s.at(16, 5), c.buttonFace);
}

TEST_F(ToolBarPainting, IndeterminateButtonIsShadowOnDither) {
    // The picture stays unmoved at (11, 5), unlike on a checked button, although both have the
    // dither behind it.
    const Surface s = paintOne(BUTTON_ENABLED | BUTTON_INDETERMINATE, c);
    EXPECT_EQ(s.at(9, 3), c.buttonHighlight);
    EXPECT_EQ(s.at(11, 5), c.buttonShadow);
    EXPECT_EQ(s.at(12, 6), c.buttonFace) << "no highlight copy; even dither";
    EXPECT_EQ(s.at(11, 4), c.buttonHighlight);
    EXPECT_EQ(s.at(10, 4), c.buttonFace);
}

TEST_F(ToolBarPainting, IndeterminateAndPressedShowsPressed) {
    const Surface pressed = paintOne(BUTTON_ENABLED | BUTTON_PRESSED, c);
    const Surface both = paintOne(BUTTON_ENABLED | BUTTON_PRESSED | BUTTON_INDETERMINATE, c);
    // Comparing all pixels shows that the indeterminate bit has no effect at all while the button
    // is pressed.
    EXPECT_EQ(both.pixels, pressed.pixels);
}

TEST_F(ToolBarPainting, AColourChangeRebuildsStripBordersAndDither) {
    // Painted twice with the same colours so that the count of 1 proves the strip was kept. The
    // second scheme must then raise it to 2.
    paintOne(BUTTON_ENABLED | BUTTON_CHECKED, coloursA);
    paintOne(BUTTON_ENABLED | BUTTON_CHECKED, coloursA);
    EXPECT_EQ(loads[1], 1) << "built once per colour scheme";
    const Surface s = paintOne(BUTTON_ENABLED | BUTTON_CHECKED, coloursB);
    EXPECT_EQ(loads[1], 2);
    EXPECT_EQ(s.at(9, 2), coloursB.windowFrame);
    EXPECT_EQ(s.at(9, 3), coloursB.buttonHighlight);
    EXPECT_EQ(s.at(30, 3), coloursB.buttonShadow);
    // A checked button has its picture at (12, 6), so the five test colours lie at x 12 to 16.
    EXPECT_EQ(s.at(12, 6), coloursB.buttonText);
    EXPECT_EQ(s.at(13, 6), coloursB.buttonHighlight);
    EXPECT_EQ(s.at(15, 6), coloursB.highlight);
    EXPECT_EQ(s.at(16, 6), coloursB.window);
    EXPECT_EQ(s.at(10, 4), coloursB.buttonFace);
    EXPECT_EQ(s.at(11, 4), coloursB.buttonHighlight);
}

TEST_F(ToolBarPainting, EveryToolbarRebuildsItsStripsAfterAColourChange) {
    kzqmidi::ToolBarState other;
    kzqmidi::addBitmap(other, 2, {module, 1, nullptr, 0});
    other.buttons = {{0, 100, BUTTON_ENABLED, 0}};
    // Stands for the second window's own use of the shared objects and is paired with the release
    // at the end of the test.
    kzqmidi::acquireDrawing(shared, coloursA);
    Surface otherTarget(40, 27, background);
    // The order matters: both toolbars build their strips in the first scheme, then the first one
    // paints in the second scheme and renews the shared dither. The other must still notice that
    // its own strip is out of date.
    kzqmidi::paintToolBar(other, shared, coloursA, loadBitmap, otherTarget, {0, 0, 40, 27});
    paintOne(BUTTON_ENABLED, coloursA);
    paintOne(BUTTON_ENABLED, coloursB);
    kzqmidi::paintToolBar(other, shared, coloursB, loadBitmap, otherTarget, {0, 0, 40, 27});
    EXPECT_EQ(otherTarget.at(11, 5), coloursB.buttonText)
        << "the second toolbar's strip follows although the dither was rebuilt already";
    EXPECT_EQ(otherTarget.at(13, 5), coloursB.buttonShadow);
    kzqmidi::releaseDrawing(shared);
}

TEST_F(ToolBarPainting, AChangeOfAStripOnlyColourRebuildsTheStrip) {
    paintOne(BUTTON_ENABLED, coloursA);
    kzqmidi::SystemColours newText = coloursA;
    // Neither of these two colours occurs in the dither, so a check that compared only the
    // dither's colours would keep the old strip.
    newText.buttonText = {1, 200, 1};
    newText.window = {2, 2, 200};
    const Surface s = paintOne(BUTTON_ENABLED, newText);
    EXPECT_EQ(s.at(11, 5), newText.buttonText);
    EXPECT_EQ(s.at(15, 5), newText.window);
}

TEST_F(ToolBarPainting, OnlyButtonsInThePaintedAreaAreDrawn) {
    state.buttons = {{0, 100, BUTTON_ENABLED, 0}, {1, 101, BUTTON_ENABLED, 0}};
    Surface target(60, 27, background);
    // The last argument is left, top, right, bottom, so only columns from 40 on are asked for. The
    // second button begins at x 31 and is drawn whole, including the part left of the area.
    kzqmidi::paintToolBar(state, shared, c, loadBitmap, target, {40, 0, 60, 27});
    EXPECT_EQ(target.at(9, 2), background) << "the first button is left alone";
    EXPECT_EQ(target.at(30, 3), background);
    // Neighbours overlap by one column: the first button ends at 8 + 23 = 31, where the second
    // begins. Its picture starts at 31 + 3 = 34.
    EXPECT_EQ(target.at(31, 3), c.windowFrame) << "the second button's frame on the shared column";
    EXPECT_EQ(target.at(32, 2), c.windowFrame);
    EXPECT_EQ(target.at(34, 5), c.buttonText) << "second picture from x 16 of the strip";
}

TEST_F(ToolBarPainting, AMissingStripLeavesItsButtonsBlank) {
    // The loader refuses id 7, so pictures 2 and 3 have no strip. The second button uses picture
    // 2, the first keeps its own.
    kzqmidi::addBitmap(state, 2, {module, 7, nullptr, 0});
    state.buttons = {{0, 100, BUTTON_ENABLED, 0}, {2, 101, BUTTON_ENABLED, 0}};
    Surface target(60, 27, background);
    kzqmidi::paintToolBar(state, shared, c, loadBitmap, target, {0, 0, 60, 27});
    EXPECT_EQ(target.at(11, 5), c.buttonText);
    EXPECT_EQ(target.at(32, 2), c.windowFrame) << "the blank button's frame";
    EXPECT_EQ(target.at(34, 5), c.buttonFace) << "no picture";
}

TEST_F(ToolBarPainting, WithoutTheStripOfPictureZeroOnlyTheBackgroundShows) {
    // Removes the fixture's strip, so that the missing one takes over picture 0. Unlike a later
    // strip that is missing, this one stops all drawing, frames included.
    state.bitmaps.clear();
    kzqmidi::addBitmap(state, 2, {module, 7, nullptr, 0});
    state.buttons = {{0, 100, BUTTON_ENABLED, 0}};
    Surface target(40, 27, background);
    kzqmidi::paintToolBar(state, shared, c, loadBitmap, target, {0, 0, 40, 27});
    EXPECT_EQ(target.pixels, Surface(40, 27, background).pixels);
}

TEST_F(ToolBarPainting, AStripGivenAsABitmapIsUsedUnmapped) {
    state.bitmaps.clear();
    // A null module marks a bitmap that the caller supplies as address and size. Its colours are
    // taken as they are, so black stays 0, 0, 0 and blue is not turned into the highlight colour.
    kzqmidi::addBitmap(state, 2, {nullptr, 0, strip.data(), strip.size()});
    const Surface s = paintOne(BUTTON_ENABLED, c);
    EXPECT_EQ(s.at(11, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(s.at(14, 5), (Rgb{0, 0, 255}));
    // Tests the size of the map because loads[1] would itself add an entry. The loader was not
    // asked at all.
    EXPECT_EQ(loads.size(), 0u);
}

TEST(ToolBarSharedDrawing, TheLastWindowReleasesWhatTheFirstCreated) {
    kzqmidi::SharedDrawing shared;
    kzqmidi::acquireDrawing(shared, coloursA);
    ASSERT_TRUE(shared.mask && shared.dither);
    EXPECT_EQ(shared.mask->width, 24);
    EXPECT_EQ(shared.mask->height, 22);
    // The different colours show that a second acquire only raises the counts and leaves the
    // dither as the first one made it.
    kzqmidi::acquireDrawing(shared, coloursB);
    EXPECT_EQ(shared.contextUsers, 2);
    EXPECT_EQ(shared.ditherUsers, 2);
    EXPECT_EQ(shared.dither->face, coloursA.buttonFace) << "the second window shares it";
    kzqmidi::releaseDrawing(shared);
    // One user is left after the first release, so both objects must still exist; only the second
    // release drops them.
    EXPECT_TRUE(shared.mask && shared.dither);
    kzqmidi::releaseDrawing(shared);
    EXPECT_FALSE(shared.mask);
    EXPECT_FALSE(shared.dither);
}

TEST(ToolBarSharedDrawing, TheFirstColourCheckRebuildsAndDropsOnlyResourceStrips) {
    kzqmidi::SharedDrawing shared;
    kzqmidi::acquireDrawing(shared, coloursA);
    kzqmidi::ToolBarState state;
    // Both strips count as built, with a surface of one pixel in place of a real one. The second
    // has no module and so belongs to the caller; its address only has to be non-null here.
    state.bitmaps = {{9, {module, 1, nullptr, 0}, Surface(1, 1, {})},
                     {9, {nullptr, 0, &shared, 1}, Surface(1, 1, {})}};
    // Reports a change although the colours are those used to acquire, because this toolbar has
    // not been checked before.
    EXPECT_TRUE(kzqmidi::followSystemColours(shared, state, coloursA));
    EXPECT_FALSE(state.bitmaps[0].built);
    EXPECT_TRUE(state.bitmaps[1].built) << "the caller's bitmap stays";
    state.bitmaps[0].built = Surface(1, 1, {});
    // The same colours again change nothing: the strip put back by hand survives, so an ordinary
    // repaint does not load it anew.
    EXPECT_FALSE(kzqmidi::followSystemColours(shared, state, coloursA));
    EXPECT_TRUE(state.bitmaps[0].built);
    kzqmidi::releaseDrawing(shared);
}

} // namespace
