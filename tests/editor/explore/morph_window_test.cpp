// The Morph window on the real start-up at the capture port: the module follows the bar to
// A and B exactly, a drag goes out no faster than the pauses, Keep is one Undo step and
// Cancel puts the patch back.
#include "explore/sounds/morph_blend.h"
#include "explore/sounds/patch_changes.h"
#include "explore/windows/morph_window.h"
#include "midi/binding/midi_transmission.h"
#include "pages/undo_steps.h"
#include "window_fixture.h"

#include <QTimer>
#include <fstream>

namespace explore::test {
namespace {

using namespace std::chrono_literals;

// Moves the Morph bar by scroll messages and compares the module with blendPatches() of the same
// two patches at the same position. SetUp keeps the patch as it was in a, which is the A end for
// each test; B comes from a file or from setMorphB(). Changes go out over time, so a test settles
// before it compares, except where it looks at the traffic of a drag or cancels halfway. The patch
// itself stays A until Keep.
class MorphWindow : public ExploreWindowTest {
protected:
    void SetUp() override {
        ExploreWindowTest::SetUp();
        window = openToolAtCapturePort(kMorphCommand, "Morph");
        ASSERT_NE(window, nullptr);
        // A copy, so it still shows the starting patch after Keep has changed the live one.
        a = patch();
    }
    void TearDown() override {
        closeMorph();
        ExploreWindowTest::TearDown();
    }

    // The position matters for the two thumb codes; the other codes leave it at 0.
    void moveBar(WORD code, int position = 0) {
        SendMessage(window, WM_HSCROLL, code, MAKELPARAM(position, kMorphBarId));
    }
    std::string shownPosition() {
        char text[16] = {};
        GetDlgItemText(window, kMorphPositionId, text, sizeof text);
        return text;
    }

    HWND window = nullptr;
    gs::PatchStore a;
};

TEST_F(MorphWindow, BFromAPatchFileAndTheModuleAtEitherEndExactly) {
    const gs::PatchStore b = otherPatch(3);
    gs::PatchStore written = b;
    const std::string path = windowsFolder.file("OTHER.SCD");
    {
        const auto bytes = files::patchFileBytes(written);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the window reads it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The answer is set up first, because the command below asks for the file before SendMessage
    // returns.
    chooseFileOnce(path);
    SendMessage(window, WM_COMMAND, kMorphChooseBId, 0);
    char name[32] = {};
    GetDlgItemText(window, kMorphBNameId, name, sizeof name);
    EXPECT_STREQ(name, "OTHER.SCD");

    moveBar(SB_RIGHT);
    settle();
    EXPECT_EQ(shownPosition(), "100 %");
    EXPECT_TRUE(sameBytes(module(), b)) << "100 % is B";
    EXPECT_TRUE(sameBytes(patch(), a)) << "the patch stays A until Keep";
    // Going down from 100 to 40 and then to 0 makes the module return from B's values, not just
    // move towards them.
    moveBar(SB_THUMBPOSITION, 40);
    settle();
    EXPECT_TRUE(sameBytes(module(), blendPatches(a, b, 40)));
    moveBar(SB_LEFT);
    settle();
    EXPECT_TRUE(sameBytes(module(), a)) << "0 % is A";
}

TEST_F(MorphWindow, ADragGoesOutNoFasterThanThePausesAndEndsAtItsLastPosition) {
    const gs::PatchStore b = otherPatch(4);
    setMorphB(b, "B");
    settle();
    // Messages before this index belong to the start-up and are left out of the timing.
    const std::size_t before = captured().size();
    // The thumb moves every 5 ms, as a mouse drags it, while the window sends.
    constexpr int kLast = 70;
    // The timers are set up before the pumping starts and capture the position by value, as the
    // loop is over when they fire. Seventy moves at 5 ms take 350 ms, and the release follows at
    // 355 ms.
    for (int position = 1; position <= kLast; ++position) {
        QTimer::singleShot(position * 5, [this, position] { moveBar(SB_THUMBTRACK, position); });
    }
    QTimer::singleShot(kLast * 5 + 5, [this] {
        moveBar(SB_THUMBPOSITION, kLast);
        moveBar(SB_ENDSCROLL);
    });
    const auto start = std::chrono::steady_clock::now();
    pumpMessagesUntil([&] { return exploreState().morph.position == kLast; }, 10s);
    const auto dragTime = std::chrono::steady_clock::now() - start;
    settle();
    const auto all = readCapture(capture);
    std::vector<long long> times;
    for (std::size_t i = before; i < all.size(); ++i) {
        // F0 opens a System Exclusive message, the form in which data sets are sent.
        if (all[i].hex.rfind("F0", 0) == 0) {
            times.push_back(all[i].micros);
        }
    }
    ASSERT_FALSE(times.empty());
    const long long pause =
        std::chrono::duration_cast<std::chrono::microseconds>(midi::messagePause()).count();
    for (std::size_t i = 1; i < times.size(); ++i) {
        // A gap may be up to 1000 microseconds short of the pause, which allows for inexact time
        // stamps.
        EXPECT_GE(times[i] - times[i - 1], pause - 1000) << "message " << i;
    }
    // During the drag the module got at most one data set a pause, though each position
    // changed many values.
    const auto duringDrag = static_cast<std::size_t>(std::ranges::count_if(
        times, [&](long long t) { return t - times.front() <= dragTime / 1us; }));
    // The division gives whole pauses, and the first message at time 0 adds one. If the pause were
    // 40 ms, a drag of 350 ms would allow 8 + 1 = 9 messages.
    EXPECT_LE(duringDrag, static_cast<std::size_t>(dragTime / midi::messagePause()) + 1);
    // What the drag left behind goes out once, whatever positions it passed.
    EXPECT_LE(times.size(), duringDrag + entriesToSend(a, blendPatches(a, b, kLast)).size());
    EXPECT_TRUE(sameBytes(module(), blendPatches(a, b, kLast))) << "the last position is sent";
}

TEST_F(MorphWindow, KeepIsOneUndoStepAndCancelPutsThePatchBack) {
    const gs::PatchStore b = otherPatch(5);
    setMorphB(b, "B");
    moveBar(SB_THUMBPOSITION, 60);
    settle();
    SendMessage(window, WM_COMMAND, kMorphKeepId, 0);
    settle();
    EXPECT_EQ(FindWindow(nullptr, "Morph"), nullptr);
    EXPECT_TRUE(sameBytes(patch(), blendPatches(a, b, 60)));
    EXPECT_TRUE(sameBytes(module(), patch()));
    EXPECT_TRUE(frame::patchState().patchDirty);
    // Undo has to reach the module as well as the patch, which the two comparisons below check
    // separately.
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, kUndoCommand, 0);
    settle();
    EXPECT_TRUE(sameBytes(patch(), a)) << "one step back is A";
    EXPECT_TRUE(sameBytes(module(), a));

    SendMessage(frame::frameState().hwndMain, WM_COMMAND, kMorphCommand, 0);
    window = FindWindow(nullptr, "Morph");
    ASSERT_NE(window, nullptr);
    setMorphB(b, "B");
    moveBar(SB_THUMBPOSITION, 80);
    // The condition never holds, so this pumps for the full 100 ms and does not settle. Cancel
    // then meets a morph that may still have changes to send, and these must not arrive after A
    // has been put back.
    pumpMessagesUntil([] { return false; }, 100ms); // part of the way there
    SendMessage(window, WM_COMMAND, IDCANCEL, 0);
    settle();
    EXPECT_TRUE(sameBytes(patch(), a));
    EXPECT_TRUE(sameBytes(module(), a)) << "Cancel puts A back on the module";
}

} // namespace
} // namespace explore::test
