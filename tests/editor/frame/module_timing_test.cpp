// Setup "Module Timing..." in the running editor: the dialog on its real widgets, the
// setting in KZQMIDI.INI, and the pauses of a whole-patch send at the capture port.
#include "../../platform/window_access.h"
#include "capture_port_fixture.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/patch_store.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

#include <QAbstractButton>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The default "missing" tells a key that was never written from one stored with an empty value,
// which would come back as "".
std::string stored(const char* key) {
    char value[32] = {};
    GetPrivateProfileString("Zandor!", key, "missing", value, sizeof value, "KZQMIDI.INI");
    return value;
}

std::string fieldText(HWND dialog, int id) {
    char text[32] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Drives the dialog through its real widgets and reads the results back from the INI file, the
// frame state and the messages at the capture port.
class ModuleTimingTest : public CapturePortTest {
protected:
    // Runs `inside` once the dialog is up, then leaves it open for the test's own end.
    void withDialog(std::function<void(HWND)> inside) {
        // Queued before the command is sent, because SendMessage comes back only when the dialog
        // has ended; the step has to run while that call is still in progress.
        later([inside] {
            HWND dialog = FindWindow(nullptr, "Module Timing");
            ASSERT_NE(dialog, nullptr);
            inside(dialog);
            // If `inside` pressed OK and the dialog closed, there is nothing left to do. Otherwise
            // Cancel ends it, so that the SendMessage below can return.
            if (IsWindow(dialog)) {
                SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        });
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kModuleTiming, 0);
    }

    // Sets the row on the Qt widget, which signals the change as a user's choice does. In Win32,
    // LB_SETCURSEL sends the dialog no notification, so the pause fields would not follow.
    // Choosing the row that is already current signals nothing.
    static void choose(HWND dialog, int row) {
        auto* list =
            qobject_cast<QListWidget*>(widgetOf(GetDlgItem(dialog, resources::kTimingListId)));
        ASSERT_NE(list, nullptr);
        list->setCurrentRow(row);
    }

    // Goes through the button itself, so a disabled button would ignore the click just as it does
    // for a user.
    static void click(HWND dialog, int id) {
        auto* button = qobject_cast<QAbstractButton*>(widgetOf(GetDlgItem(dialog, id)));
        ASSERT_NE(button, nullptr);
        button->click();
    }

    std::vector<std::string> listTexts(HWND dialog) {
        std::vector<std::string> texts;
        const auto count = SendDlgItemMessage(dialog, resources::kTimingListId, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // LB_GETTEXT is given no buffer size, so the array must be longer than the longest
            // entry; that is the "Slow module" line with 39 characters.
            char text[64] = {};
            SendDlgItemMessage(dialog, resources::kTimingListId, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            texts.emplace_back(text);
        }
        return texts;
    }

    // The gaps before each message of a whole-patch send of two entries, in microseconds.
    std::vector<std::int64_t> gapsOfAWholePatchSend() {
        // Changes one value directly in the store, so that the send has a second message to give
        // after the reset.
        gs::lookupParam(frame::patchState().patchStore, 2, 0).current[0] = 100; // master volume
        const std::size_t before = captured().size();
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kResetToCurrent, 0);
        const auto messages = captured();
        std::vector<std::int64_t> gaps;
        // Starts at the second message of this send, so the time since an earlier message is not
        // counted. With 3 messages captured before and 5 after, only i = 4 is visited and one gap
        // results. Without new messages the loop does not run.
        for (std::size_t i = before + 1; i < messages.size(); ++i) {
            gaps.push_back(messages[i].micros - messages[i - 1].micros);
        }
        return gaps;
    }
};

// Walks through the rows in order. Custom shows 25/50 again right after the software row's 0/0, so
// it does not take over the pauses of the row chosen before it, and it is the one row whose field
// accepts typing.
TEST_F(ModuleTimingTest, TheDialogListsTheProfilesAndShowsEachOnesPauses) {
    std::vector<std::string> texts;
    std::vector<std::string> shown;
    withDialog([&](HWND dialog) {
        texts = listTexts(dialog);
        EXPECT_EQ(SendDlgItemMessage(dialog, resources::kTimingListId, LB_GETCURSEL, 0, 0), 0);
        for (int row : {0, 1, 2, 3}) {
            choose(dialog, row);
            shown.push_back(
                fieldText(dialog, resources::kPauseFieldId) + "/" +
                fieldText(dialog, resources::kResetPauseFieldId) +
                (IsWindowEnabled(GetDlgItem(dialog, resources::kPauseFieldId)) ? " typed" : ""));
        }
    });
    EXPECT_EQ(texts, (std::vector<std::string>{"GS module (25 ms, 50 ms after reset)",
                                               "Slow module (40 ms, 100 ms after reset)",
                                               "Software module (no pauses)", "Custom"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"25/50", "40/100", "0/0", "25/50 typed"}));
    // The helper left the dialog by Cancel, so the key must still be absent although other rows
    // were chosen.
    EXPECT_EQ(stored("ModuleTiming"), "missing") << "Cancel keeps nothing";
}

// Row 1 is the slow profile. OK stores its name together with both of its pauses, and the send
// that follows must already use them without a restart.
TEST_F(ModuleTimingTest, AProfileChosenIsKeptAndPacesTheWholePatchSend) {
    withDialog([](HWND dialog) {
        choose(dialog, 1);
        click(dialog, IDOK);
    });
    EXPECT_EQ(stored("ModuleTiming"), "Slow");
    EXPECT_EQ(stored("PauseMs"), "40");
    EXPECT_EQ(stored("ResetPauseMs"), "100");
    const auto gaps = gapsOfAWholePatchSend();
    ASSERT_EQ(gaps.size(), 1u) << "the reset, then the master volume";
    // 100 ms in microseconds, the pause after the reset. Only a lower bound is checked, as a busy
    // machine can make a wait longer. The 40 ms pause does not show here, because no message
    // follows the master volume.
    EXPECT_GE(gaps[0], 100'000);
    EXPECT_TRUE(boxTexts().size() <= 1) << "only the start-up's note of the missing input";
}

// The pauses are kept as text, since the cases include entries that are no whole number or are
// empty.
struct RefusedCase {
    const char* pause;
    const char* resetPause;
    const char* text;
};

// Both ends of the range belong to it: 1001 and -1 are refused, while 0 and 1000 are kept at the
// end. Each refused case has just one bad field, so the message shows which field was objected to.
TEST_F(ModuleTimingTest, CustomPausesOutsideTheRangeAreRefusedAndThoseInsideKept) {
    const RefusedCase cases[] = {
        {"1001", "50",
         "The pause after a message must be a whole number of milliseconds from 0 "
         "to 1000."},
        {"-1", "50",
         "The pause after a message must be a whole number of milliseconds from 0 "
         "to 1000."},
        {"", "50",
         "The pause after a message must be a whole number of milliseconds from 0 "
         "to 1000."},
        {"12", "2.5",
         "The pause after the reset must be a whole number of milliseconds from 0 "
         "to 1000."},
        {"12", "99999",
         "The pause after the reset must be a whole number of milliseconds from 0 "
         "to 1000."},
    };
    withDialog([&](HWND dialog) {
        // Chosen once for all cases, because the pause fields take typing in the Custom row and a
        // refused OK leaves the dialog open.
        choose(dialog, 3);
        for (const RefusedCase& c : cases) {
            // The boxes add up, and the comparison below expects exactly the one of this case.
            boxes.clear();
            SetDlgItemText(dialog, resources::kPauseFieldId, c.pause);
            SetDlgItemText(dialog, resources::kResetPauseFieldId, c.resetPause);
            click(dialog, IDOK);
            EXPECT_EQ(boxTexts(), std::vector<std::string>{c.text})
                << c.pause << " " << c.resetPause;
            EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays open";
        }
        SetDlgItemText(dialog, resources::kPauseFieldId, "0");
        SetDlgItemText(dialog, resources::kResetPauseFieldId, "1000");
        boxes.clear();
        click(dialog, IDOK);
        EXPECT_TRUE(boxes.empty());
    });
    EXPECT_EQ(stored("ModuleTiming"), "Custom");
    EXPECT_EQ(stored("PauseMs"), "0");
    EXPECT_EQ(stored("ResetPauseMs"), "1000");
    // The running editor holds the new pauses too, not just the file.
    EXPECT_EQ(frame::frameState().moduleTiming.pauseMs, 0);
    EXPECT_EQ(frame::frameState().moduleTiming.resetPauseMs, 1000);
}

// The three strings are what the file holds before start-up; the row and the two numbers are what
// the editor must make of them.
struct StoredCase {
    const char* profile;
    const char* pause;
    const char* resetPause;
    std::size_t row;
    int pauseMs;
    int resetPauseMs;
};

// GoogleTest finds this by the argument's type and uses it to name the case in a failure;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.profile << " " << c.pause << " " << c.resetPause;
}

// What an earlier run left, or a hand-edited file: anything out of place gives the default.
class ModuleTimingAtStartTest : public ModuleTimingTest,
                                public ::testing::WithParamInterface<StoredCase> {
protected:
    // Has to be written here and not in the test body, because by then the editor has started and
    // read the file.
    void prepareProfiles() override {
        WritePrivateProfileString("Zandor!", "ModuleTiming", GetParam().profile, "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "PauseMs", GetParam().pause, "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "ResetPauseMs", GetParam().resetPause, "KZQMIDI.INI");
    }
};

TEST_P(ModuleTimingAtStartTest, IsReadAtStartUp) {
    EXPECT_EQ(frame::frameState().timingProfile, GetParam().row);
    EXPECT_EQ(frame::frameState().moduleTiming.pauseMs, GetParam().pauseMs);
    EXPECT_EQ(frame::frameState().moduleTiming.resetPauseMs, GetParam().resetPauseMs);
}

// A known profile ignores the stored numbers: Slow with 1 and 2 still gives 40 and 100. For Custom
// one bad value discards both, so 7 with 1001 falls back to row 0 with 25 and 50. Trailing letters
// as in "7ms" and an unknown profile name end the same way.
INSTANTIATE_TEST_SUITE_P(Files, ModuleTimingAtStartTest,
                         ::testing::Values(StoredCase{"Slow", "1", "2", 1, 40, 100},
                                           StoredCase{"Software", "", "", 2, 0, 0},
                                           StoredCase{"Custom", "7", "300", 3, 7, 300},
                                           StoredCase{"Custom", "7", "1001", 0, 25, 50},
                                           StoredCase{"Custom", "7ms", "30", 0, 25, 50},
                                           StoredCase{"Fast", "7", "30", 0, 25, 50}),
                         [](const ::testing::TestParamInfo<StoredCase>& info) {
                             // Test names must be unique within the suite, and "Custom" occurs
                             // three times; the index makes them Custom2, Custom3 and Custom4.
                             return std::string(info.param.profile) + std::to_string(info.index);
                         });

} // namespace
