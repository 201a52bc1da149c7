// The toolbar's last button, Panic, on a real desktop: it is drawn inside the main window and a
// click on it, given as X input, silences every channel of the output.
#include "../frame/capture_file.h"
#include "capture_desktop_fixture.h"
#include "kzqmidi/toolbar.h"
#include "midi/binding/midi_state.h"
#include "platform/profile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

class PanicButtonOnDesktop : public CaptureDesktopTest {
protected:
    // A toolbar button's rectangle on the screen.
    ScreenRect buttonOnScreen(int index) {
        RECT button{};
        EXPECT_TRUE(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_GETBUTTONRECT, index,
                                reinterpret_cast<LPARAM>(&button)));
        const QPoint topLeft =
            onScreen(frame::frameState().hwndToolBar, QPoint(button.left, button.top));
        return {topLeft.x(), topLeft.y(), topLeft.x() + button.right - button.left,
                topLeft.y() + button.bottom - button.top};
    }
};

// A drawn button has its frame and picture: several colours, and a dark outline along its
// bottom row; the bare window behind the toolbar is one flat colour.
TEST_F(PanicButtonOnDesktop, ThePanicButtonIsDrawnAndAClickSilencesEveryChannel) {
    const int count =
        static_cast<int>(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_BUTTONCOUNT, 0, 0));
    ASSERT_EQ(count, 12);
    const ScreenRect panic = buttonOnScreen(count - 1);
    const ScreenRect main = desktop().clientRect(xWindowOf(frame::frameState().hwndMain));
    ASSERT_LE(panic.right, main.right);
    pumpFor(300);
    const std::vector<unsigned long> pixels = desktop().pixels(panic);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(panic.width() * panic.height()));
    const std::set<unsigned long> colours(pixels.begin(), pixels.end());
    EXPECT_GE(colours.size(), 3U) << "the Panic button is not drawn";
    const std::vector<unsigned long> bottom =
        desktop().pixels({panic.left + 2, panic.bottom - 1, panic.right - 2, panic.bottom});
    const auto dark = std::count_if(bottom.begin(), bottom.end(), [](unsigned long pixel) {
        return ((pixel >> 16) & 0xFF) < 0x90 && ((pixel >> 8) & 0xFF) < 0x90 &&
               (pixel & 0xFF) < 0x90;
    });
    EXPECT_EQ(dark, static_cast<long>(bottom.size())) << "the button's outline is missing";

    const std::size_t before = readCaptureHex(capture).size();
    desktop().click((panic.left + panic.right) / 2, (panic.top + panic.bottom) / 2);
    std::vector<std::string> expected;
    for (int channel = 0; channel < 16; ++channel) {
        char hex[12];
        std::snprintf(hex, sizeof hex, "%02X 7B 00", 0xB0 + channel);
        expected.emplace_back(hex);
    }
    std::vector<std::string> sent;
    EXPECT_TRUE(pumpUntil([&] {
        const std::vector<std::string> all = readCaptureHex(capture);
        sent.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())),
                    all.end());
        return std::ranges::all_of(expected, [&](const std::string& message) {
            return std::ranges::find(sent, message) != sent.end();
        });
    })) << "All Notes Off did not reach every channel; "
        << sent.size() << " messages sent";
}

} // namespace
