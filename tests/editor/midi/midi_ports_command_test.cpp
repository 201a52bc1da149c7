// "MIDI Ports" through its three dialogs, worked through their controls while their modal
// loops run, on the real start-up with MIDILib.DLL and the JACK test server.
#include "../../platform/window_access.h"
#include "../../support/message_texts.h"
#include "frame/base/frame_state.h"
#include "jack_peer.h"
#include "midi/binding/midi_state.h"
#include "midi/setup/midi_ports_command.h"
#include "midi/setup/midi_thru.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "player/player_state.h"
#include "setup_fixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace midi::test {
namespace {

using midilib::test::JackPeer;
using midilib::test::uniqueName;
using namespace std::chrono_literals;

// Drives the MIDI Ports command from the outside. A test picks the library's ports, starts the
// program, and hands over a list of dialog steps, where a caption is paired with an action on that
// dialog. The command then runs with those steps in place, and the captions that come back show
// which dialogs opened and in what order. After that the tests compare the program's MIDI state,
// the tool buttons, the stored profiles, the message boxes and the data that really left a port.
// The ports must be chosen before the program starts, because start-up builds the port list from
// them.
constexpr const char* kOverview = "Setup MIDI Ports -- Overview";
constexpr const char* kConfigure = "MIDI Configure";
constexpr const char* kMultitasking =
    "To optimize your Linux MIDI system, you should use MIDI drivers that allow multiple "
    "concurrent output.  See the \"MIDI Multitasking\" section in the \"ReadMe\" file for more "
    "information.";
constexpr const char* kRoute = "Route MIDI Data";
// The library's "MIDI Configure" dialog.
constexpr int kChosenOutputs = 103;
// Pressing this acts on the entry selected in the kChosenOutputs list, so a selection has to be
// set first.
constexpr int kRemoveOutput = 105;

// SendMessage returns only after the dialog has handled the click, so presses made one after
// another take effect in order. The high word of the WPARAM stays 0, which is BN_CLICKED.
void pressButton(HWND dialog, int button) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(button), 0);
}

// Reads a combo box entry by entry in list order. If the control is not a combo box, the count is
// 0 or negative and the result is empty.
std::vector<std::string> listTexts(HWND dialog, int list) {
    std::vector<std::string> texts;
    const auto count = SendDlgItemMessage(dialog, list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // CB_GETLBTEXT is not told the buffer size, so an entry must fit in 127 characters plus
        // the terminator.
        char text[128] = {};
        SendDlgItemMessage(dialog, list, CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

// A file that cannot be opened gives an empty string, not an error.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MidiPortsCommand : public MidiSetupTest {
protected:
    // Runs the command while the steps are in force and returns the captions of the dialogs shown.
    // It suits only the case where no song plays, since the dialogs must come up within the
    // command call itself.
    std::vector<std::string> runMidiPorts(std::vector<DialogStep> steps) {
        return withDialogs(std::move(steps), [] {
            midiPortsMenuCommand(frame::frameState().hwndMain, WM_COMMAND, 1727, 0, 0);
        });
    }

    // The caption names the dialog the step is meant for; the action gets its window while the
    // modal loop is running.
    static DialogStep ok(const char* caption) {
        return {caption, [](HWND dialog) { pressButton(dialog, IDOK); }};
    }
    static DialogStep cancel(const char* caption) {
        return {caption, [](HWND dialog) { pressButton(dialog, IDCANCEL); }};
    }

    // The capture port's lines appear in their own time: Thru runs in the library's thread.
    bool waitForCapture(const std::string& hex) const {
        // Polls up to 200 times with 10 ms pauses, so it gives up after roughly two seconds.
        for (int i = 0; i < 200; ++i) {
            const auto lines = captured();
            // The whole line has to match, so the text is written as the capture has it:
            // upper-case hex bytes with single spaces, such as "90 3C 64".
            if (std::ranges::find(lines, hex) != lines.end()) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
};

TEST_F(MidiPortsCommand, ToTheEndWithAnInputAndAnOutputTurnsThruOnWhateverItWas) {
    // Declared outside the loop so that the same JACK port exists through both rounds.
    JackPeer keyboard(uniqueName("keyboard"));
    for (const bool thruBefore : {false, true}) {
        SCOPED_TRACE(thruBefore ? "Thru on before" : "Thru off before");
        restart();
        // The peer's output is the library's input, hence outputName() here.
        chooseLibraryPorts({kCapturePort}, keyboard.outputName());
        startWithMidi(1, 1);
        ASSERT_TRUE(midi::midiState().thruAvailable);
        if (thruBefore) {
            toggleThru();
            ASSERT_TRUE(midi::midiState().thruOn);
        }
        // Thru is on afterwards in both rounds, which shows that the command sets it and does not
        // toggle it: a toggle would leave it off in the second round.
        const auto shown = runMidiPorts({ok(kOverview), ok(kConfigure), ok(kRoute)});
        EXPECT_EQ(shown, (std::vector<std::string>{kOverview, kConfigure, kRoute}));
        EXPECT_TRUE(midi::midiState().thruOn);
        EXPECT_TRUE(toolButtonChecked(1279));
        EXPECT_TRUE(toolButtonEnabled(1279));
        EXPECT_TRUE(midi::midiState().midiSetupDone);
        // The streamed text is evaluated only when the check fails, so front() is not reached with
        // an empty list.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        // The earlier check read the program's own flag. Refreshing it from the library and
        // checking again shows that the two agree.
        refreshThruState();
        EXPECT_TRUE(midi::midiState().thruOn) << "the library has it on";

        // A Note On for channel 1: note 0x3C is 60, velocity 0x64 is 100.
        keyboard.send({0x90, 0x3C, 0x64});
        EXPECT_TRUE(waitForCapture("90 3C 64")) << "the keyboard plays through to the output";
    }
}

TEST_F(MidiPortsCommand, CancelOnTheOverviewShowsNothingElseAndChangesNothing) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 1);
    // Both files are read after start-up, which may write them itself, so that later differences
    // can come only from the command.
    const std::string programFile = fileText(windowsFolder.file("KZQMIDI.INI"));
    const std::string libraryFile = fileText(windowsFolder.file("MIDILib.INI"));
    // IsWindowEnabled gives FALSE for a null window, so without this the check that the page is
    // disabled could pass with no page at all.
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    // Both flags start as true, the value the test does not want, so they fail the checks if the
    // step never runs.
    bool pageEnabledDuring = true;
    bool setupDoneDuring = true;
    std::vector<std::string> texts;
    const auto shown = runMidiPorts({{kOverview, [&](HWND dialog) {
                                          for (HWND child : childrenOf(dialog)) {
                                              char text[512] = {};
                                              GetWindowText(child, text, sizeof text);
                                              texts.emplace_back(text);
                                          }
                                          // Taken inside the modal loop, because the page is
                                          // enabled again and the flag set again once the command
                                          // returns.
                                          pageEnabledDuring =
                                              IsWindowEnabled(frame::frameState().hwndPage);
                                          setupDoneDuring = midi::midiState().midiSetupDone;
                                          // Comes last: it ends the dialog, whose children are
                                          // read above.
                                          pressButton(dialog, IDCANCEL);
                                      }}});
    EXPECT_EQ(shown, std::vector<std::string>{kOverview});
    EXPECT_NE(std::ranges::find(texts, kMultitasking), texts.end());
    EXPECT_FALSE(pageEnabledDuring);
    EXPECT_FALSE(setupDoneDuring) << "no activation check under the dialog";
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndPage));
    EXPECT_TRUE(midi::midiState().midiSetupDone);
    EXPECT_FALSE(midi::midiState().thruOn);
    EXPECT_EQ(fileText(windowsFolder.file("KZQMIDI.INI")), programFile);
    EXPECT_EQ(fileText(windowsFolder.file("MIDILib.INI")), libraryFile);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MidiPortsCommand, RouteMidiDataShowsTheListAndItsChoiceIsKeptOnlyOnOk) {
    JackPeer module(uniqueName("module"));
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        restart();
        chooseLibraryPorts({module.inputName(), kCapturePort});
        // The arguments are the names for the input, the System Exclusive output and the Thru
        // output. Both outputs name the second port, so both lists start at index 1.
        storePortNames("", kCapturePort, kCapturePort);
        startWithMidi(1, 1);
        ASSERT_EQ(midi::midiState().sysexPortIndex, 1);
        std::vector<std::string> thruList;
        std::vector<std::string> sysexList;
        std::string inputShown;
        LRESULT thruSelected = -1;
        const auto shown =
            runMidiPorts({ok(kOverview),
                          ok(kConfigure),
                          {kRoute, [&](HWND dialog) {
                               char text[128] = {};
                               GetDlgItemText(dialog, kInThruPortId, text, sizeof text);
                               inputShown = text;
                               thruList = listTexts(dialog, 102);
                               sysexList = listTexts(dialog, 103);
                               thruSelected = SendDlgItemMessage(dialog, 102, CB_GETCURSEL, 0, 0);
                               // Moves only the System Exclusive choice, from 1 to 0. The Thru
                               // choice stays at 1, so OutThru must read the same after OK and
                               // after Cancel.
                               SendDlgItemMessage(dialog, 103, CB_SETCURSEL, 0, 0);
                               pressButton(dialog, accept ? IDOK : IDCANCEL);
                           }}});
        EXPECT_EQ(shown, (std::vector<std::string>{kOverview, kConfigure, kRoute}));
        const std::vector<std::string> ports{module.inputName(), kCapturePort};
        EXPECT_EQ(thruList, ports);
        EXPECT_EQ(sysexList, ports);
        // No input port was chosen for the library in this test.
        EXPECT_EQ(inputShown, "None Available");
        EXPECT_EQ(thruSelected, 1);
        EXPECT_EQ(midi::midiState().sysexPortIndex, accept ? 0 : 1);
        EXPECT_EQ(programProfile("OutSysEx"), accept ? module.inputName() : kCapturePort);
        EXPECT_EQ(programProfile("OutThru"), kCapturePort);

        const std::vector<std::uint8_t> sysEx = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                                 0x00, 0x7F, 0x00, 0x41, 0xF7};
        // Counted before sending, so that messages from start-up are not taken for this one.
        const std::size_t before = module.received().size();
        ASSERT_TRUE(openMidiPorts());
        ASSERT_TRUE(midiLib.sendSysEx(sysEx.data(), sysEx.size()));
        closeMidiPorts();
        // After OK the data must arrive at port 0, the peer; after Cancel it must still go to port
        // 1, the capture port.
        if (accept) {
            EXPECT_TRUE(module.waitFor(before + 1, 2s)) << "the routing reached the library";
        } else {
            const auto lines = captured();
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "F0 41 10 42 12 40 00 7F 00 41 F7");
        }
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    }
}

TEST_F(MidiPortsCommand, NoOutputChosenShows1044AndSkipsTheRouting) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 1);
    const auto shown = runMidiPorts({ok(kOverview), {kConfigure, [](HWND dialog) {
                                                         // Only one output was chosen, so selecting entry 0
                                                         // and removing it leaves the list empty when OK is
                                                         // pressed.
                                                         SendDlgItemMessage(dialog, kChosenOutputs,
                                                                            LB_SETCURSEL, 0, 0);
                                                         pressButton(dialog, kRemoveOutput);
                                                         pressButton(dialog, IDOK);
                                                     }}});
    EXPECT_EQ(shown, (std::vector<std::string>{kOverview, kConfigure}));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{test_support::messageText(1044)});
    EXPECT_EQ(midi::midiState().midiEnabled, 0);
    EXPECT_EQ(midi::midiState().outPortCount, 0);
    EXPECT_FALSE(midi::midiState().thruAvailable);
    EXPECT_FALSE(toolButtonEnabled(1277));
    EXPECT_FALSE(toolButtonEnabled(1278));
    EXPECT_FALSE(toolButtonEnabled(1279));
    EXPECT_TRUE(midi::midiState().midiSetupDone);
    EXPECT_EQ(libraryProfile("Config"), frame::frameState().szMidiLibConfig)
        << "the empty choice is stored";
    // For an item that does not exist GetMenuState returns -1, which has every bit set, so this
    // also fails if the item is gone.
    EXPECT_EQ(GetMenuState(frame::frameState().hMenuMain, 1727, MF_BYCOMMAND) & MF_GRAYED, 0)
        << "a later MIDI Ports can bring MIDI back";
}

TEST_F(MidiPortsCommand, WhileASongPlaysTheSongStopsFirstAndStaysStoppedFromItsBeginning) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 1);
    loadSong();
    ASSERT_TRUE(player::playSong());
    // Lets the song move away from its start; otherwise a resume position of 0 would prove
    // nothing.
    std::this_thread::sleep_for(700ms);
    // Calls withDialogs directly, because the stop must be delivered while the steps are still in
    // force.
    const auto shown = withDialogs({cancel(kOverview)}, [this] {
        midiPortsMenuCommand(frame::frameState().hwndMain, WM_COMMAND, 1727, 0, 0);
        // With a song playing the command only leaves its continuation behind and returns. The
        // overview opens when the stop is delivered.
        EXPECT_EQ(player::playerState().afterStop, &midiPortsContinuation);
        EXPECT_TRUE(deliverStop());
    });
    EXPECT_EQ(shown, std::vector<std::string>{kOverview}) << "after the stop";
    EXPECT_FALSE(midi::midiState().playing);
    EXPECT_EQ(player::playerState().resumePosition, 0u);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

} // namespace
} // namespace midi::test
