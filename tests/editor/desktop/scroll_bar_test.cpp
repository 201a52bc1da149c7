// Scroll bars under real mouse and keyboard input: a step that raises a message box, a window
// that loses the mouse while an arrow is held, and the focus a keyboard user must see.
#include "desktop_fixture.h"
#include "frame/base/command_ids.h"
#include "gs/control_ids.h"
#include "gs/param_numbers.h"
#include "platform/controls.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <set>

namespace {

// Watches the message boxes that open while the test holds or clicks a scroll-bar arrow:
// after holdMilliseconds with a box open it lets the mouse button go, a little later it
// answers the box with Enter, as a person would. Should boxes keep coming it frees the bar
// itself, so that a failing test ends.
class BoxWatch {
public:
    BoxWatch(XDesktop& desktop, QWidget* bar, int holdMilliseconds)
        : desktop_(desktop), bar_(bar), hold_(holdMilliseconds) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(10);
    }

    int shown = 0;
    int mostOpenAtOnce = 0;
    bool released = false;
    std::chrono::steady_clock::time_point lastClosed = std::chrono::steady_clock::now();

    bool quietFor(std::chrono::milliseconds time) const {
        return released && open_.empty() && std::chrono::steady_clock::now() - lastClosed > time;
    }

private:
    static constexpr int kBoxesBeforeRescue = 4;

    void look() {
        std::set<QMessageBox*> now;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                now.insert(box);
        }
        for (QMessageBox* box : now) {
            if (open_.count(box) == 0) {
                ++shown;
                openedAt_ = std::chrono::steady_clock::now();
            }
        }
        if (now.size() < open_.size())
            lastClosed = std::chrono::steady_clock::now();
        open_ = now;
        mostOpenAtOnce = std::max(mostOpenAtOnce, static_cast<int>(now.size()));
        if (shown >= kBoxesBeforeRescue && !bar_.isNull()) {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar_, &release);
        }
        if (now.empty())
            return;
        const auto open = std::chrono::steady_clock::now() - openedAt_;
        if (!released && open >= std::chrono::milliseconds(hold_)) {
            desktop_.releaseButton();
            released = true;
            releasedAt_ = std::chrono::steady_clock::now();
        } else if (released &&
                   std::chrono::steady_clock::now() - releasedAt_ >
                       std::chrono::milliseconds(200) &&
                   std::chrono::steady_clock::now() - answeredAt_ >
                       std::chrono::milliseconds(200)) {
            desktop_.key("Return");
            answeredAt_ = std::chrono::steady_clock::now();
        }
    }

    XDesktop& desktop_;
    QPointer<QWidget> bar_;
    int hold_;
    QTimer timer_;
    std::set<QMessageBox*> open_;
    std::chrono::steady_clock::time_point openedAt_;
    std::chrono::steady_clock::time_point releasedAt_;
    std::chrono::steady_clock::time_point answeredAt_;
};

class ScrollBarDesktopTest : public DesktopTest {
protected:
    void openPage(const char* key, WORD command) {
        desktop().key(key, "Control_L");
        ASSERT_TRUE(pumpUntil([&] {
            return frame::frameState().curPageCmd == command &&
                   frame::frameState().hwndPage != nullptr &&
                   desktop()
                           .cardinals(xWindowOf(frame::frameState().hwndPage), "_NET_FRAME_EXTENTS")
                           .size() == 4 &&
                   widgetOf(frame::frameState().hwndPage)->isActiveWindow();
        }));
    }

    // The middle of the arrow at the bar's left or top end, on the screen.
    QPoint firstArrow(HWND bar) {
        QWidget* widget = widgetOf(bar);
        const int side = std::min(widget->width(), widget->height());
        return onScreen(bar, QPoint(side / 2, side / 2));
    }

    HWND firstScrollBar(HWND page) {
        for (HWND child : childrenOf(page)) {
            if (qobject_cast<QScrollBar*>(widgetOf(child)) != nullptr &&
                GetScrollPos(child, SB_CTL) > 10)
                return child;
        }
        return nullptr;
    }
};

struct Hold {
    const char* what;
    int milliseconds;
};

constexpr Hold kHolds[] = {{"a click", 0}, {"holding the arrow", 1500}};

// Part 10's voice reserve may not grow past the 24 voices the module has: the step is refused
// with a box. One click, or holding the arrow, gives that one box and no more steps.
TEST_F(ScrollBarDesktopTest, ARefusedStepShowsOneBoxWhetherClickedOrHeld) {
    startOnDesktop();
    openPage("3", cmd::kPageToneRhythm);
    const HWND bar =
        GetDlgItem(frame::frameState().hwndPage, gs::controlId(gs::kParamVoiceReserve));
    ASSERT_NE(bar, nullptr);
    const int before = GetScrollPos(bar, SB_CTL);
    for (const Hold& hold : kHolds) {
        BoxWatch watch(desktop(), widgetOf(bar), hold.milliseconds);
        const QPoint arrow = firstArrow(bar);
        desktop().pressButton(arrow.x(), arrow.y());
        EXPECT_TRUE(
            pumpUntil([&] { return watch.quietFor(std::chrono::milliseconds(1000)); }, 15000))
            << hold.what;
        EXPECT_EQ(watch.shown, 1) << hold.what;
        EXPECT_EQ(watch.mostOpenAtOnce, 1) << hold.what;
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), before) << hold.what;
        EXPECT_EQ(frame::patchState().valueTable[gs::kParamVoiceReserve], -before) << hold.what;
    }
}

// A tap as a person gives it: the button goes down and comes up again pressMilliseconds later,
// whether or not the program has shown anything by then. Every box that opens is answered
// with Return.
class TapWatch {
public:
    TapWatch(XDesktop& desktop, QPoint point, int pressMilliseconds) : desktop_(desktop) {
        desktop_.pressButton(point.x(), point.y());
        if (pressMilliseconds == 0) {
            desktop_.releaseButton();
            released_ = true;
        }
        pressedAt_ = std::chrono::steady_clock::now();
        QObject::connect(&timer_, &QTimer::timeout,
                         [this, pressMilliseconds] { look(pressMilliseconds); });
        timer_.start(10);
    }

    int shown = 0;

    bool quietFor(std::chrono::milliseconds time) const {
        return released_ && open_.empty() && std::chrono::steady_clock::now() - lastChange_ > time;
    }

private:
    void look(int pressMilliseconds) {
        const auto now = std::chrono::steady_clock::now();
        if (!released_ && now - pressedAt_ >= std::chrono::milliseconds(pressMilliseconds)) {
            desktop_.releaseButton();
            released_ = true;
        }
        std::set<QMessageBox*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
                open.insert(box);
        }
        for (QMessageBox* box : open) {
            if (open_.count(box) == 0) {
                ++shown;
                lastChange_ = now;
            }
        }
        if (open.size() < open_.size())
            lastChange_ = now;
        open_ = open;
        if (released_ && !open.empty() && now - lastChange_ > std::chrono::milliseconds(800) &&
            now - answeredAt_ > std::chrono::milliseconds(300)) {
            desktop_.key("Return");
            answeredAt_ = now;
        }
    }

    XDesktop& desktop_;
    QTimer timer_;
    bool released_ = false;
    std::set<QMessageBox*> open_;
    std::chrono::steady_clock::time_point pressedAt_;
    std::chrono::steady_clock::time_point lastChange_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point answeredAt_;
};

constexpr Hold kTaps[] = {{"a press and release at once", 0}, {"a 150 ms press", 150}};

// Part 11's up arrow, with the default patch's 24 voices all reserved: one tap is one refused
// step and one box, however short the press.
TEST_F(ScrollBarDesktopTest, OneTapOnARefusedArrowIsOneStepAndOneBox) {
    startOnDesktop();
    openPage("3", cmd::kPageToneRhythm);
    const int number = gs::kParamVoiceReserve + gs::partToBlock(11);
    const HWND bar = GetDlgItem(frame::frameState().hwndPage, gs::controlId(number));
    ASSERT_NE(bar, nullptr);
    const int before = frame::patchState().valueTable[number];
    for (const Hold& tap : kTaps) {
        int steps = 0;
        const QMetaObject::Connection counting =
            QObject::connect(qobject_cast<QScrollBar*>(widgetOf(bar)),
                             &QAbstractSlider::actionTriggered, [&steps] { ++steps; });
        {
            TapWatch watch(desktop(), firstArrow(bar), tap.milliseconds);
            EXPECT_TRUE(
                pumpUntil([&] { return watch.quietFor(std::chrono::milliseconds(1500)); }, 15000))
                << tap.what;
            EXPECT_EQ(watch.shown, 1) << tap.what;
        }
        QObject::disconnect(counting);
        EXPECT_EQ(steps, 1) << tap.what;
        EXPECT_EQ(frame::patchState().valueTable[number], before) << tap.what;
    }
}

// An arrow held while another window takes the desktop's activation steps no further.
TEST_F(ScrollBarDesktopTest, AHeldArrowStopsWhenTheWindowLosesTheMouse) {
    startOnDesktop();
    openPage("1", cmd::kPageBasic1);
    const HWND bar = firstScrollBar(frame::frameState().hwndPage);
    ASSERT_NE(bar, nullptr);
    const int start = GetScrollPos(bar, SB_CTL);
    const QPoint arrow = firstArrow(bar);
    desktop().pressButton(arrow.x(), arrow.y());
    ASSERT_TRUE(pumpUntil([&] { return GetScrollPos(bar, SB_CTL) < start - 1; }));
    const XWindow other = desktop().openOtherWindow("Another program", {600, 400, 900, 600});
    ASSERT_TRUE(pumpUntil([&] { return desktop().clientWindows().size() >= 3; }));
    desktop().activate(other);
    ASSERT_TRUE(
        pumpUntil([&] { return !widgetOf(frame::frameState().hwndPage)->isActiveWindow(); }));
    pumpFor(100);
    const int whenLeft = GetScrollPos(bar, SB_CTL);
    pumpFor(1000);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), whenLeft);
    desktop().releaseButton();
}

// Tab moves the focus onto a scroll bar and on again: the focused bar looks different.
TEST_F(ScrollBarDesktopTest, TheFocusedScrollBarShowsItsFocus) {
    startOnDesktop();
    openPage("1", cmd::kPageBasic1);
    desktop().movePointer(1000, 740);
    HWND focused = nullptr;
    for (int i = 0; i < 10 && focused == nullptr; ++i) {
        desktop().key("Tab");
        pumpFor(100);
        if (qobject_cast<QScrollBar*>(widgetOf(GetFocus())) != nullptr)
            focused = GetFocus();
    }
    ASSERT_NE(focused, nullptr);
    QWidget* widget = widgetOf(focused);
    const QPoint topLeft = onScreen(focused, QPoint(0, 0));
    const ScreenRect area{topLeft.x(), topLeft.y(), topLeft.x() + widget->width(),
                          topLeft.y() + widget->height()};
    pumpFor(200);
    const std::vector<unsigned long> withFocus = desktop().pixels(area);
    desktop().key("Tab");
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() != focused; }));
    pumpFor(200);
    const std::vector<unsigned long> without = desktop().pixels(area);
    ASSERT_EQ(withFocus.size(), without.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < withFocus.size(); ++i)
        differing += withFocus[i] != without[i] ? 1 : 0;
    EXPECT_GT(differing, 0U);
}

} // namespace
