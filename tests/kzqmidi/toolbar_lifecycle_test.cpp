/*
 * Creates and destroys toolbar states against one shared set of drawing objects. Creating a
 * toolbar adds a user to that set and destroying it takes one away, and the mask and dither go
 * with the last user. Painting needs both the state and the shared set, so it has to happen
 * between the two calls.
 */
#include "toolbar/lifecycle.h"
#include "toolbar/painting.h"

#include <gtest/gtest.h>

namespace {

const kzqmidi::SystemColours colours{{192, 192, 192}, {128, 128, 128}, {255, 255, 255}, {0, 0, 0},
                                     {0, 0, 0},       {0, 0, 128},     {255, 255, 255}};
// Not a real window: the handle is only stored and compared.
HWND const parent = reinterpret_cast<HWND>(0x10);

TEST(ToolBarLifecycle, WindowsShareTheDrawingObjectsUntilTheLastIsDestroyed) {
    kzqmidi::SharedDrawing shared;
    auto first = kzqmidi::createToolBar(shared, colours, parent);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->commandWindow, parent);
    EXPECT_TRUE(first->buttons.empty());
    EXPECT_TRUE(first->bitmaps.empty());
    auto second = kzqmidi::createToolBar(shared, colours, parent);
    kzqmidi::destroyToolBar(shared, std::move(first));
    // The second toolbar still uses both objects, so destroying the first must leave them in
    // place.
    EXPECT_TRUE(shared.mask && shared.dither);
    kzqmidi::destroyToolBar(shared, std::move(second));
    EXPECT_FALSE(shared.mask || shared.dither);
    EXPECT_EQ(shared.contextUsers, 0);
    EXPECT_EQ(shared.ditherUsers, 0);
}

TEST(ToolBarLifecycle, ANewToolBarPaintsOnlyItsBackground) {
    kzqmidi::SharedDrawing shared;
    auto state = kzqmidi::createToolBar(shared, colours, parent);
    kzqmidi::Surface target(100, 27, colours.buttonFace);
    const kzqmidi::BitmapLoader noBitmaps = [](HINSTANCE, int) {
        return std::optional<kzqmidi::ResourceBytes>{};
    };
    kzqmidi::paintToolBar(*state, shared, colours, noBitmaps, target, {0, 0, 100, 27});
    // With no buttons, every pixel must still equal the face colour that the surface was filled
    // with.
    EXPECT_EQ(target.pixels, kzqmidi::Surface(100, 27, colours.buttonFace).pixels);
    kzqmidi::destroyToolBar(shared, std::move(state));
}

} // namespace
