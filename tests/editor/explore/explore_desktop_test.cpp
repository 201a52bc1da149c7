// The Mixer's check boxes and the Morph bar under real mouse and keyboard input on an X
// desktop: what the person sees changes with what they did.
#include "../desktop/desktop_fixture.h"
#include "explore/sounds/morph_blend.h"
#include "explore/windows/explore_state.h"
#include "explore/windows/mixer_window.h"
#include "explore/windows/morph_window.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <algorithm>

namespace {

using explore::exploreState;
using explore::MixerColumn;
using explore::mixerControlId;

// Opens the Mixer and the Morph window by their menu commands, works them with the desktop's
// pointer and keys, and compares the shared explore state with the pixels on the screen. Input
// arrives through the desktop some time after it is made, so each step waits with pumpUntil for
// the state to follow before it looks at anything else. Pictures are compared with earlier
// pictures of the same control, so their order within a test matters.
constexpr WPARAM kMixerCommand = 1284;
constexpr WPARAM kMorphCommand = 2236;

class ExploreDesktopTest : public DesktopTest {
protected:
    // The windows are closed before the state they work on is replaced, and the base fixture is
    // torn down last. Without the reset, a muted Part or a morph position would reach the next
    // test.
    void TearDown() override {
        explore::closeMixer();
        explore::closeMorph();
        exploreState() = {};
        DesktopTest::TearDown();
    }

    // SendMessage returns once the command has been handled, so the window can be looked up by its
    // title straight away.
    HWND openTool(WPARAM command, const char* title) {
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, command, 0);
        HWND window = FindWindow(nullptr, title);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(waitUntilFramed(window));
        return window;
    }

    // Half the height serves for x as well as y, which puts the point in the square at the
    // control's left end, where a check box has its box. In a control 120 wide and 16 high it is
    // (8, 8), not (60, 8).
    QPoint middleOf(HWND control) {
        QWidget* widget = widgetOf(control);
        return onScreen(control, QPoint(widget->height() / 2, widget->height() / 2));
    }

    // Pumping for 150 ms lets a pending repaint reach the screen before the pixels are read. The
    // corner is worked out before that, so the window must not move meanwhile.
    std::vector<unsigned long> picture(HWND control) {
        QWidget* widget = widgetOf(control);
        const QPoint topLeft = onScreen(control, QPoint(0, 0));
        pumpFor(150);
        return desktop().pixels({topLeft.x(), topLeft.y(), topLeft.x() + widget->width(),
                                 topLeft.y() + widget->height()});
    }

    // The first reading of a new window waits for its first paint, which may come late.
    std::vector<unsigned long> drawnPicture(HWND control) {
        // Each try replaces the reading, and one nonzero pixel counts as painted. If the wait runs
        // out, the last reading is returned as it is.
        std::vector<unsigned long> seen;
        pumpUntil([&] {
            seen = picture(control);
            return std::ranges::any_of(seen, [](unsigned long pixel) { return pixel != 0; });
        });
        return seen;
    }
};

TEST_F(ExploreDesktopTest, TheMixersCheckBoxesByMouseAndKeys) {
    startOnDesktop();
    HWND mixer = openTool(kMixerCommand, "Mixer");
    const int block = gs::partToBlock(3);
    HWND mute = GetDlgItem(mixer, mixerControlId(block, MixerColumn::Mute));
    HWND solo = GetDlgItem(mixer, mixerControlId(block, MixerColumn::Solo));
    const auto unchecked = drawnPicture(mute);

    const QPoint box = middleOf(mute);
    desktop().click(box.x(), box.y());
    ASSERT_TRUE(pumpUntil([&] { return exploreState().mixer.muted[block]; }));
    EXPECT_FALSE(exploreState().mixer.muting->heard(block));
    EXPECT_NE(picture(mute), unchecked) << "the box shows its check";

    desktop().key("space"); // the click left the focus on the box
    ASSERT_TRUE(pumpUntil([&] { return !exploreState().mixer.muted[block]; }));
    EXPECT_TRUE(exploreState().mixer.muting->heard(block));
    EXPECT_EQ(picture(mute), unchecked);

    // This relies on Solo following Mute in the tab order of the same strip.
    desktop().key("Tab");
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == solo; }));
    desktop().key("space");
    ASSERT_TRUE(pumpUntil([&] { return exploreState().mixer.soloed[block]; }));
    EXPECT_TRUE(exploreState().mixer.muting->heard(block));
    // Part 4 was never muted; it falls silent because another Part is soloed.
    EXPECT_FALSE(exploreState().mixer.muting->heard(gs::partToBlock(4)));
    EXPECT_EQ(IsDlgButtonChecked(mixer, mixerControlId(block, MixerColumn::Solo)), BST_CHECKED);
}

TEST_F(ExploreDesktopTest, TheMorphBarByMouseAndKeys) {
    startOnDesktop();
    HWND morph = openTool(kMorphCommand, "Morph");
    gs::PatchStore b = frame::patchState().patchStore;
    // B is the current patch with one value set to 0, so the two ends of the morph differ.
    gs::lookupParam(b, 74, 1).current[0] = 0;
    explore::setMorphB(b, "B");
    HWND bar = GetDlgItem(morph, explore::kMorphBarId);
    QWidget* widget = widgetOf(bar);
    ASSERT_NE(qobject_cast<QScrollBar*>(widget), nullptr);
    const auto atA = picture(bar);

    // A click in the track right of the thumb pages on.
    const QPoint track = onScreen(bar, QPoint(widget->width() * 3 / 4, widget->height() / 2));
    desktop().click(track.x(), track.y());
    ASSERT_TRUE(pumpUntil([] { return exploreState().morph.position > 0; }));
    const int paged = exploreState().morph.position;
    EXPECT_NE(picture(bar), atA) << "the thumb moved";

    // The thumb dragged to the right end.
    const int side = widget->height();
    // The bar is taken as an arrow, a track and an arrow, with arrows and thumb each as wide as
    // the bar is high, which leaves width - 3 * side for the thumb to travel. With width 215, side
    // 15, position 10 and 100 steps, x is 15 + 170 * 10 / 100 + 7 = 39.
    const QPoint thumb = onScreen(
        bar, QPoint(side + (widget->width() - 3 * side) * paged / explore::kMorphSteps + side / 2,
                    side / 2));
    desktop().pressButton(thumb.x(), thumb.y());
    // Small steps with a pump after each let the bar follow the pointer as in a real drag. The way
    // is a whole bar width, more than the thumb can travel, so it ends against the right stop from
    // wherever it began.
    for (int x = thumb.x(); x <= thumb.x() + widget->width(); x += 8) {
        desktop().movePointer(x, thumb.y());
        pumpFor(10);
    }
    desktop().releaseButton();
    ASSERT_TRUE(pumpUntil([] { return exploreState().morph.position == explore::kMorphSteps; }));
    const auto atB = picture(bar);

    // The keys go to whatever has the focus, so they must come after the drag on the bar.
    desktop().key("Left");
    ASSERT_TRUE(
        pumpUntil([] { return exploreState().morph.position == explore::kMorphSteps - 1; }));
    desktop().key("Home");
    ASSERT_TRUE(pumpUntil([] { return exploreState().morph.position == 0; }));
    char shown[16] = {};
    GetDlgItemText(morph, explore::kMorphPositionId, shown, sizeof shown);
    EXPECT_STREQ(shown, "0 %");
    EXPECT_NE(picture(bar), atB) << "the thumb went back";
}

} // namespace
