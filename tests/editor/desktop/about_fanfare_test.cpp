// The About box's fanfare on a real desktop: Escape, Enter or a click, given as X input while
// the fanfare plays, end it at once; the box then closes as after the fanfare.
#include "../frame/capture_file.h"
#include "capture_desktop_fixture.h"
#include "frame/base/command_ids.h"
#include "midi/about/about_box.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "platform/profile.h"

#include <QTimer>
#include <algorithm>
#include <filesystem>

namespace {

// Each case opens the box by a posted command, and a timer on the test's side does the pressing,
// because the test body itself is held in pumpUntil until the box has closed. On each tick the
// timer looks at hwndAbout, waits for readyForInput, gives one input and from then on only counts
// ticks. The capture file is not emptied between cases, so each case notes its length first and
// judges only what came later.
constexpr const char* kFanfareFirstNote = "90 41 6E";

class AboutOnDesktop : public CaptureDesktopTest {
protected:
    // The file is read afresh on each call. The size is compared before the iterator is moved, so
    // a file that has not grown gives an empty list: with 40 skipped, 40 messages give none and 43
    // give the last three.
    std::vector<std::string> capturedAfter(std::size_t skipped) const {
        const std::vector<std::string> all = readCaptureHex(capture);
        return all.size() > skipped
                   ? std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(skipped),
                                              all.end())
                   : std::vector<std::string>{};
    }

    // The box framed, active and sounding its fanfare: the moment a person would press.
    bool readyForInput(HWND box, std::size_t skipped) const {
        const XWindow window = xWindowOf(box);
        // A zero window means the box has no widget yet, so it is ruled out before the X queries.
        // Input sent before the box is the active window could go to another one.
        if (window == 0 || theDesktop->cardinals(window, "_NET_FRAME_EXTENTS").size() != 4 ||
            theDesktop->activeWindow() != window) {
            return false;
        }
        const std::vector<std::string> messages = capturedAfter(skipped);
        return std::ranges::find(messages, kFanfareFirstNote) != messages.end();
    }

    // The centre is local to the control, while XTEST clicks need screen pixels, so onScreen adds
    // the control's offset in its window and that window's place on the screen.
    QPoint centreOf(HWND control) { return onScreen(control, widgetOf(control)->rect().center()); }
};

TEST_F(AboutOnDesktop, EscapeEnterOrAClickEndTheFanfareAtOnceThenTheBoxCloses) {
    const struct {
        const char* input;
        const char* key; // nothing: a click on the control
        int control;
    } cases[] = {
        {"Escape", "Escape", 0},
        {"Return", "Return", 0},
        {"keypad Enter", "KP_Enter", 0},
        {"a click on the title", nullptr, midi::kAboutTitleId},
        {"a click on the waiting button", nullptr, midi::kAboutButtonId},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.input);
        // Taken before the box opens; otherwise the first note of an earlier case would make
        // readyForInput true too soon.
        const std::size_t before = readCaptureHex(capture).size();
        const std::vector<XWindow> windowsBefore = desktop().clientWindows();
        bool given = false;
        bool waitingWhenGiven = false;
        int polls = 0;
        int pollsAfterInput = 0;
        // Declared after the variables its callback captures by reference, so it is destroyed
        // before them.
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            const HWND box = frame::frameState().hwndAbout;
            if (box == nullptr) {
                return;
            }
            if (given) {
                // Testing for equality makes the failure and the forced close happen once, after
                // about five seconds (1000 ticks of 5 ms).
                if (++pollsAfterInput == 1000) {
                    ADD_FAILURE() << "the input did not close the box";
                    midi::midiLib.stop();
                    SendMessage(box, WM_COMMAND, midi::kAboutButtonId, 0);
                }
                return;
            }
            // 3000 ticks of 5 ms are about 15 seconds, well inside the 30 that pumpUntil allows
            // below.
            if (++polls > 3000) {
                ADD_FAILURE() << "the box never became ready for input";
                midi::midiLib.stop();
                SendMessage(box, WM_COMMAND, midi::kAboutButtonId, 0);
                return;
            }
            if (!readyForInput(box, before)) {
                return;
            }
            // Set before the input goes out, so later ticks take the branch above and no case
            // presses twice.
            given = true;
            // Sampled before the input, which itself ends the playing; read later, it could not
            // show that the fanfare was cut short.
            waitingWhenGiven = !IsWindowEnabled(GetDlgItem(box, midi::kAboutButtonId)) &&
                               midi::midiState().playing;
            if (row.key != nullptr) {
                desktop().key(row.key);
            } else {
                const QPoint at = centreOf(GetDlgItem(box, row.control));
                desktop().click(at.x(), at.y());
            }
        });
        driver.start();
        // Posting returns at once, and the command is handled inside pumpUntil. The wait needs
        // `given` as well as a null hwndAbout, since the handle is also null before the box opens.
        PostMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kAbout, 0);
        // The box's own loop runs inside; it ends when the box has closed.
        pumpUntil([&] { return given && frame::frameState().hwndAbout == nullptr; }, 30000);
        driver.stop();
        EXPECT_TRUE(given);
        EXPECT_TRUE(waitingWhenGiven) << "the input came while the fanfare played";
        EXPECT_EQ(frame::frameState().hwndAbout, nullptr);
        EXPECT_FALSE(midi::midiState().playing);
        const std::vector<std::string> messages = capturedAfter(before);
        EXPECT_NE(std::ranges::find(messages, kFanfareFirstNote), messages.end());
        // Ending the fanfare early must not leave a note on; the check before this one shows that
        // it had begun to sound.
        EXPECT_EQ(soundingNotes(messages), 0) << "every note of the fanfare is released";
        EXPECT_EQ(desktop().clientWindows(), windowsBefore) << "no box was left open";
    }
}

} // namespace
