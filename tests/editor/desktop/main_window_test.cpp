// The main window and the pages on a desktop with a window manager: what kind of window the
// manager is given, its toolbar, and where pages go.
#include "desktop_fixture.h"
#include "frame/base/command_ids.h"
#include "kzqmidi/toolbar.h"

#include <algorithm>

namespace {

TEST_F(DesktopTest, MainWindowIsANormalTopLevelWindowWithClassTitleAndIcon) {
    startOnDesktop();
    const XWindow main = xWindowOf(frame::frameState().hwndMain);
    EXPECT_EQ(desktop().transientFor(main), std::nullopt);
    EXPECT_EQ(desktop().atoms(main, "_NET_WM_WINDOW_TYPE"),
              std::vector<XAtom>{desktop().atom("_NET_WM_WINDOW_TYPE_NORMAL")});
    const std::vector<XAtom> states = desktop().atoms(main, "_NET_WM_STATE");
    EXPECT_EQ(
        std::count(states.begin(), states.end(), desktop().atom("_NET_WM_STATE_SKIP_TASKBAR")), 0);
    const std::vector<std::string> names = desktop().classHint(main);
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[1], "Zandor!");
    EXPECT_FALSE(names[0].empty());
    EXPECT_EQ(desktop().windowTitle(main).rfind("Zandor!", 0), 0U);
    const std::vector<long> icon = desktop().cardinals(main, "_NET_WM_ICON");
    ASSERT_GE(icon.size(), 2U);
    EXPECT_GT(icon[0] * icon[1], 0);
    EXPECT_EQ(icon.size(), static_cast<std::size_t>(2 + icon[0] * icon[1]));
}

// Every button lies inside the window the manager shows, and a click on the last but one,
// About, reaches it.
TEST_F(DesktopTest, EveryToolbarButtonShowsAndAboutAnswersAClick) {
    startOnDesktop();
    const ScreenRect client = desktop().clientRect(xWindowOf(frame::frameState().hwndMain));
    const int count =
        static_cast<int>(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_BUTTONCOUNT, 0, 0));
    ASSERT_EQ(count, 12);
    QPoint about;
    for (int i = 0; i < count; ++i) {
        RECT button{};
        ASSERT_TRUE(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_GETBUTTONRECT, i,
                                reinterpret_cast<LPARAM>(&button)));
        const QPoint right =
            onScreen(frame::frameState().hwndToolBar, QPoint(button.right, button.bottom));
        EXPECT_LE(right.x(), client.right) << "button " << i;
        EXPECT_LE(right.y(), client.bottom) << "button " << i;
        if (i == count - 3) {
            about =
                onScreen(frame::frameState().hwndToolBar, QPoint((button.left + button.right) / 2,
                                                                 (button.top + button.bottom) / 2));
        }
    }
    startUpAboutBox.arm();
    desktop().click(about.x(), about.y());
    EXPECT_TRUE(pumpUntil([&] { return startUpAboutBox.closedCount() == 1; }));
}

struct PageKey {
    const char* key;
    WORD command;
};

constexpr PageKey kPageKeys[] = {
    {"1", cmd::kPageBasic1},       {"2", cmd::kPageBasic2},  {"3", cmd::kPageToneRhythm},
    {"4", cmd::kPageScaleReceive}, {"5", cmd::kPageModBend}, {"6", cmd::kPageAftertouch},
    {"7", cmd::kPageControllers},  {"8", cmd::kPageMaster},  {"9", cmd::kPageReverbChorus},
};

// Each page, opened with its key, lies below the whole main window, frame and Part row
// included, at the main window's left edge.
TEST_F(DesktopTest, PagesOpenBelowTheMainWindowsFrame) {
    startOnDesktop();
    for (const PageKey& row : kPageKeys) {
        desktop().key(row.key, "Control_L");
        ASSERT_TRUE(pumpUntil([&] {
            return frame::frameState().curPageCmd == row.command &&
                   frame::frameState().hwndPage != nullptr &&
                   desktop()
                           .cardinals(xWindowOf(frame::frameState().hwndPage), "_NET_FRAME_EXTENTS")
                           .size() == 4 &&
                   desktop().clientRect(xWindowOf(frame::frameState().hwndPage)).top > 0;
        })) << "Ctrl+"
            << row.key;
        pumpFor(100);
        const ScreenRect main = framedRect(frame::frameState().hwndMain);
        const ScreenRect page = framedRect(frame::frameState().hwndPage);
        EXPECT_EQ(page.top, main.bottom) << "Ctrl+" << row.key;
        EXPECT_EQ(page.left, main.left) << "Ctrl+" << row.key;
    }
}

struct Move {
    int x;
    int y;
    int width;
    int height;
};

constexpr Move kMoves[] = {{0, 0, 500, 140}, {120, 80, 460, 130}, {300, 400, 520, 150}};

// What MoveWindow asks for is the whole window the manager shows, and GetWindowRect says so,
// at once and after the manager has done it.
TEST_F(DesktopTest, MoveWindowAndGetWindowRectAgreeWithTheWindowManager) {
    startOnDesktop();
    for (const Move& move : kMoves) {
        ASSERT_TRUE(MoveWindow(frame::frameState().hwndMain, move.x, move.y, move.width,
                               move.height, TRUE));
        const RECT asked{move.x, move.y, move.x + move.width, move.y + move.height};
        RECT now = windowRect(frame::frameState().hwndMain);
        EXPECT_EQ(now.left, asked.left);
        EXPECT_EQ(now.top, asked.top);
        EXPECT_EQ(now.right, asked.right);
        EXPECT_EQ(now.bottom, asked.bottom);
        // Qt learns of the manager's answers a little later than the manager gives them.
        const bool settled = pumpUntil([&] {
            const ScreenRect framed = framedRect(frame::frameState().hwndMain);
            now = windowRect(frame::frameState().hwndMain);
            return framed.left == asked.left && framed.top == asked.top &&
                   framed.right == asked.right && framed.bottom == asked.bottom &&
                   now.left == asked.left && now.top == asked.top && now.right == asked.right &&
                   now.bottom == asked.bottom;
        });
        const ScreenRect framed = framedRect(frame::frameState().hwndMain);
        EXPECT_TRUE(settled) << "shown " << framed.left << "," << framed.top << " " << framed.right
                             << "," << framed.bottom << ", reported " << now.left << "," << now.top
                             << " " << now.right << "," << now.bottom << " for " << move.x << ","
                             << move.y;
    }
}

} // namespace
