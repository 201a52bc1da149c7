// The start-up initialisation and the whole-patch send.
#include "../../support/gs_reset.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "page_fixture.h"
#include "pages/page_framework.h"
#include "pages/patch_send.h"
#include "pages/send_meter.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <thread>

namespace pages_test {
namespace {

// The message expected at the head of a whole-patch send, ahead of the changed values.
const Bytes kGsReset = test_support::gsReset();
// Child id of the button made in the disabled-windows test. It comes back as the command recorded
// in mainCommands when a click gets through.
constexpr int kPartButton = 3230;

// The base SetUp runs first and the base TearDown last, so the base is ready whenever this class
// touches its state. The ports are put back to their defaults on both sides because some tests
// replace their functions.
class PatchSendTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        transmission.ports = {};
        // The frame's part: the page command opens the page, New ends in patchChanged.
        onMainCommand = [](WPARAM command) {
            if (command == cmd::kPageBasic1) {
                pages::openPage("Basic1", cmd::kPageBasic1);
            } else if (command == cmd::kNew) {
                pages::patchChanged();
            }
        };
    }
    void TearDown() override {
        transmission.ports = {};
        PageTest::TearDown();
    }

    // Edits the store without sending anything. Block 1 is loaded first, then parameter 74 becomes
    // 80 in block 1 and parameter 2 becomes 100 in block 0. In a later send these are the data
    // bytes 0x50 and 0x64.
    void changePartOneLevelAndMasterVolume() {
        gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 1);
        frame::patchState().valueTable[74] = 80;
        gs::encodeValue(frame::patchState().patchStore, frame::patchState().valueTable, 74, 1, "");
        frame::patchState().valueTable[2] = 100;
        gs::encodeValue(frame::patchState().patchStore, frame::patchState().valueTable, 2, 0, "");
    }
};

// Posted events wait in Qt's queue until a message loop takes them, whereas QTest::keyClick
// delivers at once. That delay is what lets keys be left over from a send. Qt deletes posted
// events itself, so they must come from new.
void postKey(QWidget* receiver, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

// The zeroed buffer gives an empty string if no title is written; a title beyond 255 characters is
// cut.
std::string titleOf(HWND window) {
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

TEST_F(PatchSendTest, ResetToCurrentRightAfterStartUpSendsOnlyTheGsReset) {
    changePartOneLevelAndMasterVolume(); // start-up throws this away
    EXPECT_EQ(pages::initPatch(), 1);
    // The order counts: the page has to be open before New ends in patchChanged, which then fills
    // it with the new patch.
    EXPECT_EQ(mainCommands, (std::vector<WPARAM>{cmd::kPageBasic1, cmd::kNew}));
    EXPECT_TRUE(IsWindowVisible(frame::frameState().hwndMain));
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    EXPECT_EQ(frame::frameState().curPageCmd, cmd::kPageBasic1);
    // 100 is the value after the reset. An 80 here would mean the edit made above had survived.
    EXPECT_EQ(textOf(gs::valueLabelId(74)), "100");
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{kGsReset});
    EXPECT_TRUE(transmission.sent[0].portHeld);

    transmission.sent.clear();
    // With the patch back at its defaults a second send has no differences to add, so again only
    // the reset goes out.
    pages::sendPatch();
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{kGsReset});
}

TEST_F(PatchSendTest, AChangedPatchIsSentInStreamOrderAndShownOnThePage) {
    pages::openPage("Basic1", cmd::kPageBasic1);
    changePartOneLevelAndMasterVolume();
    pages::patchChanged();
    // The helper edits parameter 74 before parameter 2, yet the master volume is expected first:
    // the order comes from the patch data, not from the order of the edits.
    EXPECT_EQ(sentBytes(), (std::vector<Bytes>{kGsReset, dataSet({0x40, 0x00, 0x04}, {0x64}),
                                               dataSet({0x40, 0x11, 0x19}, {0x50})}));
    for (const SentMessage& message : transmission.sent) {
        EXPECT_TRUE(message.portHeld);
        EXPECT_FALSE(message.edited);
    }
    EXPECT_EQ(textOf(gs::valueLabelId(74)), "80");
}

TEST_F(PatchSendTest, DuringTheSendTheWindowsAreDisabledAndClicksAndKeysDoNothing) {
    HWND partButton =
        CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 4, 4, 20, 20,
                     frame::frameState().hwndMain, reinterpret_cast<HMENU>(kPartButton),
                     frame::frameState().hInstApp, nullptr);
    ShowWindow(frame::frameState().hwndMain, SW_SHOW);
    const ACCEL keys[] = {{FVIRTKEY | FCONTROL, VK_NEXT, cmd::kIncrementPart}};
    const AcceleratorTable accelerators{keys, 1};
    pages::openPage("Basic1", cmd::kPageBasic1);
    changePartOneLevelAndMasterVolume();
    // Drops commands recorded during the preparation, so that only those caused by the input below
    // count.
    mainCommands.clear();

    // What the main loop does with every message waiting.
    const auto pumpAsTheMainLoop = [&] {
        MSG message{};
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Accelerators get the message first, then the dialog's own key handling. Only a
            // message that neither takes is translated and dispatched, so Ctrl+Page Down becomes a
            // command here and not a key in the page.
            if (!TranslateAccelerator(frame::frameState().hwndMain, &accelerators, &message) &&
                !IsDialogMessage(frame::frameState().hwndPage, &message)) {
                TranslateMessage(&message);
                DispatchMessage(&message);
            }
        }
    };
    const HCURSOR sysEx = LoadCursor(frame::frameState().hResLib, "SysEx");
    ASSERT_NE(sysEx, nullptr);
    std::vector<std::string> titles;
    int seen = 0;
    transmission.betweenMessages = [&] {
        EXPECT_FALSE(IsWindowEnabled(frame::frameState().hwndMain));
        EXPECT_FALSE(IsWindowEnabled(frame::frameState().hwndPage));
        // SetCursor returns the cursor shown before, so setting the same one again reads it
        // without changing it.
        const HCURSOR shown = SetCursor(sysEx);
        EXPECT_EQ(shown, sysEx);
        titles.push_back(titleOf(frame::frameState().hwndMain));
        if (seen == 0) {
            QTest::mouseClick(widgetOf(partButton), Qt::LeftButton);
        }
        // The counter is compared before it is raised, so this runs in the third pause, the last
        // of this three-message send.
        if (seen++ == 2) {
            // Keys arrive as the window system delivers them, near the end of the send.
            postKey(widgetOf(frame::frameState().hwndMain), Qt::Key_PageDown, Qt::ControlModifier);
            postKey(widgetOf(GetDlgItem(frame::frameState().hwndPage, gs::controlId(74))),
                    Qt::Key_Right, Qt::NoModifier);
        }
        // As the transmission does between messages: one waiting message, no accelerators.
        MSG message{};
        // At most one message is taken per pause, so keys posted in the last pause may still be
        // queued when the send finishes. The pump after sendPatch brings such leftovers to light.
        if (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    };
    pages::sendPatch();
    // The hook has to go before the edit made further down, which sends a message too and would
    // otherwise run these checks with the windows enabled.
    transmission.betweenMessages = nullptr;
    pumpAsTheMainLoop(); // nothing typed during the send acts afterwards

    EXPECT_TRUE(mainCommands.empty());
    // The GS reset and the two changed values, the same three that the titles count.
    EXPECT_EQ(transmission.sent.size(), 3u) << "no edit went out during the send";
    EXPECT_EQ(titles, (std::vector<std::string>{"Zandor! - UNTITLED - sending patch 1 of 3",
                                                "Zandor! - UNTITLED - sending patch 2 of 3",
                                                "Zandor! - UNTITLED - sending patch 3 of 3"}));
    EXPECT_EQ(titleOf(frame::frameState().hwndMain), "Zandor! - UNTITLED");
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndMain));
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndPage));

    // The same input once the send is over.
    QTest::mouseClick(widgetOf(partButton), Qt::LeftButton);
    postKey(widgetOf(frame::frameState().hwndMain), Qt::Key_PageDown, Qt::ControlModifier);
    postKey(widgetOf(GetDlgItem(frame::frameState().hwndPage, gs::controlId(74))), Qt::Key_Right,
            Qt::NoModifier);
    pumpAsTheMainLoop();
    EXPECT_EQ(mainCommands, (std::vector<WPARAM>{kPartButton, cmd::kIncrementPart}));
    // The three messages of the send plus one edit from the Right key on the page's scroll bar.
    EXPECT_EQ(transmission.sent.size(), 4u);
}

bool midiOff() {
    return false;
}
// Plain functions have no fixture to write to, so the counts live at namespace scope. They keep
// their values between tests and must be zeroed before use.
int opened = 0;
int closed = 0;
bool openFails() {
    // Counts attempts, so a refused open is included.
    ++opened;
    return false;
}
bool openWorks() {
    ++opened;
    return true;
}
void closePorts() {
    ++closed;
}

TEST_F(PatchSendTest, WithoutMidiTheNewPatchIsShownAndNothingIsSent) {
    transmission.ports.midiEnabled = midiOff;
    pages::openPage("Basic1", cmd::kPageBasic1);
    changePartOneLevelAndMasterVolume();
    pages::patchChanged();
    EXPECT_TRUE(transmission.sent.empty());
    // The label follows the patch even though nothing could be sent; the display does not wait for
    // the transmission.
    EXPECT_EQ(textOf(gs::valueLabelId(74)), "80");
}

TEST_F(PatchSendTest, PortsAreHeldAroundTheSendAndAFailedOpenSendsNothing) {
    opened = closed = 0;
    transmission.ports.openMidiPorts = openFails;
    transmission.ports.closeMidiPorts = closePorts;
    pages::sendPatch();
    EXPECT_TRUE(transmission.sent.empty());
    // One attempt and no close: ports that were never opened must not be closed. The second send
    // brings the counts to two opens and one close.
    EXPECT_EQ(std::make_pair(opened, closed), std::make_pair(1, 0));
    // A send that gives up early must not leave the main window disabled.
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndMain));

    transmission.ports.openMidiPorts = openWorks;
    pages::sendPatch();
    EXPECT_EQ(sentBytes(), std::vector<Bytes>{kGsReset});
    EXPECT_EQ(std::make_pair(opened, closed), std::make_pair(2, 1));
}

TEST_F(PatchSendTest, OnTheToneRhythmPageThePartTypesFollowTheNewPatch) {
    pages::openPage("ToneRhythmVoiceReserve", cmd::kPageToneRhythm);
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, 6);
    frame::patchState().valueTable[gs::kParamPartType] = 2;
    gs::encodeValue(frame::patchState().patchStore, frame::patchState().valueTable,
                    gs::kParamPartType, 6, "");
    pages::patchChanged();
    // The button id is 4324 plus 600 for block 6 plus the type, so 4926 is type 2 and 4924 is type
    // 0. Both are checked because the old mark has to go as well.
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, 4324 + 600 + 2), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndPage, 4324 + 600 + 0), BST_UNCHECKED);
}

// A copy of what the meter shows at one moment, needed because the window no longer exists when
// the values are compared.
struct MeterSeen {
    HWND window;
    std::string count;
    int barWidth;
};

MeterSeen meterNow() {
    const HWND meter = pages::openSendMeter();
    if (meter == nullptr) {
        return {nullptr, "", 0};
    }
    char text[64] = {};
    GetDlgItemText(meter, pages::kSendCountId, text, sizeof text);
    RECT bar{};
    // Only the width is kept, since it grows with the count wherever the window stands on the
    // screen.
    GetWindowRect(GetDlgItem(meter, pages::kSendBarId), &bar);
    return {meter, text, bar.right - bar.left};
}

// Part level of every Part and pan of blocks 0 to 9: 26 changes, 27 messages.
void changeManyEntries() {
    for (int block = 0; block < gs::kBlockCount; ++block) {
        for (int number : {74, 75}) {
            if (number == 75 && block > 9) {
                continue;
            }
            const gs::ParamEntry entry =
                gs::lookupParam(frame::patchState().patchStore, number, block);
            // Flipping the lowest bit makes the value differ from its default, whatever that is:
            // 100 becomes 101. Starting from the default and not the current value means that a
            // second call changes nothing more.
            entry.current[0] = static_cast<std::uint8_t>(entry.defaults[0] ^ 1);
        }
    }
}

TEST_F(PatchSendTest, OnlyASendThatTakesOverHalfASecondShowsItsCountAndBar) {
    pages::openPage("Basic1", cmd::kPageBasic1);
    changeManyEntries();
    std::vector<MeterSeen> seen;
    transmission.betweenMessages = [&] { seen.push_back(meterNow()); };
    pages::sendPatch();
    ASSERT_EQ(seen.size(), 27u);
    EXPECT_TRUE(std::ranges::all_of(seen, [](const MeterSeen& m) { return m.window == nullptr; }))
        << "a quick send shows no window";

    seen.clear();
    transmission.betweenMessages = [&] {
        // The snapshot comes before the sleep, so the first one is taken with almost no time gone.
        // At 40 ms a pause, half a second has passed after 13 pauses, which leaves about half of
        // the 27 snapshots to show the meter.
        seen.push_back(meterNow());
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    };
    // The first send left the store as it was, so the same 27 messages go out again.
    pages::sendPatch();
    transmission.betweenMessages = nullptr;
    ASSERT_EQ(seen.size(), 27u);
    EXPECT_EQ(seen.front().window, nullptr) << "not before half a second";
    const auto firstShown =
        std::ranges::find_if(seen, [](const MeterSeen& m) { return m.window != nullptr; });
    ASSERT_NE(firstShown, seen.end());
    for (auto m = firstShown; m != seen.end(); ++m) {
        EXPECT_EQ(m->window, firstShown->window) << "one window until the end";
        // The first snapshot with a meter has no shown bar before it to compare with. Equal widths
        // are allowed because one message may be worth less than a pixel.
        if (m != firstShown) {
            EXPECT_GE(m->barWidth, (m - 1)->barWidth);
        }
    }
    // Shown inside the pause of the message it counts.
    EXPECT_EQ(seen.back().count, "Message 27 of 27");
    EXPECT_GT(seen.back().barWidth, 0);
    EXPECT_EQ(pages::openSendMeter(), nullptr) << "gone with the send";
}

} // namespace
} // namespace pages_test
