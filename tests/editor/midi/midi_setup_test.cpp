// The MIDI set-up at start-up and the port list it builds, on the real start-up with
// MIDILib.DLL: the capture port and ports of the JACK test server.
#include "../../support/message_texts.h"
#include "frame/base/frame_state.h"
#include "jack_peer.h"
#include "midi/binding/midi_state.h"
#include "midi/setup/port_list.h"
#include "setup_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace midi::test {
namespace {

using midilib::test::JackPeer;
using midilib::test::uniqueName;
using namespace std::chrono_literals;

// Starts the program with chosen library ports, stored names and device counts, then checks the
// menus, tool buttons, port list and profiles that start-up leaves behind. Stored names decide
// which port gets System Exclusive data and which gets Thru, and the tests follow that choice from
// the profile through the index in the MIDI state to the port where the bytes come out. Later
// tests call refreshPortList() on the running program to see when the list is rebuilt. Ports and
// names must be stored before the start, as they are read during it.
constexpr const char* kSysEx = "F0 41 10 42 12 40 00 7F 00 41 F7";
// The same message as kSysEx in bytes; the two must be changed together, since the capture is
// compared with the text.
const std::vector<std::uint8_t> kSysExBytes = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                               0x00, 0x7F, 0x00, 0x41, 0xF7};

// One menu entry as the user sees it. The defaulted comparison covers all fields, so a whole popup
// can be compared in one check, order included.
struct MenuItem {
    UINT command; // 0 for a separator
    std::string text;
    bool grayed;
    bool operator==(const MenuItem&) const = default;
};

// Reads by position, as separators have no command to look them up by.
std::vector<MenuItem> itemsOf(HMENU popup) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        char text[64] = {};
        GetMenuString(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const int state = GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
        const bool separator = (state & MF_SEPARATOR) != 0;
        // Separators get command 0 whatever id the menu holds for them, so that expected lists can
        // write them as {0, "", false}.
        items.push_back({separator ? 0 : GetMenuItemID(popup, i), text, (state & MF_GRAYED) != 0});
    }
    return items;
}

class MidiSetup : public MidiSetupTest {};

TEST_F(MidiSetup, NoOutputDeviceSwitchesMidiOffAndNeverBuildsTheMidiMenus) {
    chooseLibraryPorts({kCapturePort});
    // The arguments are the numbers of output and input devices reported to the program. Without
    // an output it does not go on to the port list, even though the library has one configured.
    startWithMidi(0, 1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoMidiOutput});
    EXPECT_EQ(midi::midiState().midiEnabled, 0);
    EXPECT_FALSE(midi::midiState().thruAvailable);
    const int midiItem = GetMenuState(frame::frameState().hMenuMain, 1275, MF_BYCOMMAND);
    // GetMenuState returns -1 for a missing item, and -1 would also pass the grayed test below, so
    // presence is checked first.
    ASSERT_NE(midiItem, -1) << "still the plain item";
    EXPECT_NE(midiItem & MF_GRAYED, 0);
    EXPECT_EQ(GetMenuState(frame::frameState().hMenuMain, 1727, MF_BYCOMMAND), -1);
    EXPECT_EQ(GetMenuState(frame::frameState().hMenuMain, 1276, MF_BYCOMMAND), -1);
    for (WORD button : {1277, 1278, 1279}) {
        EXPECT_FALSE(toolButtonEnabled(button)) << button;
    }
    EXPECT_FALSE(midi::midiState().midiMenuBuilt);
    EXPECT_FALSE(midi::midiState().midiSetupDone) << "the activation check never rebuilds";
    EXPECT_EQ(programProfile("OutSysEx"), "(missing)") << "no port list was built";
    EXPECT_FALSE(std::filesystem::exists(capture)) << "no patch data is sent";
}

TEST_F(MidiSetup, NoInputDeviceBuildsTheMenusWithThruUnavailable) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{test_support::messageText(1030)});
    char title[16] = {};
    // Looked up by position, because a popup has no command id of its own.
    GetMenuString(frame::frameState().hMenuMain, 3, title, sizeof title, MF_BYPOSITION);
    EXPECT_STREQ(title, "&MIDI");
    ASSERT_NE(GetSubMenu(frame::frameState().hMenuMain, 3), nullptr)
        << "a popup in the item's place";
    EXPECT_EQ(itemsOf(GetSubMenu(frame::frameState().hMenuMain, 3)),
              (std::vector<MenuItem>{
                  {1276, "Load MIDI &File\tCtrl+F", false},
                  {1277, "&Play/Pause\tCtrl+P", true},
                  {1278, "&Rewind\tCtrl+R", true},
                  {0, "", false},
                  {1279, "&Thru\tCtrl+T", false},
                  {1280, "&Local\tCtrl+L", true},
                  {0, "", false},
                  {2324, "P&anic", false},
                  {1281, "&Keyboard...", false},
                  {1282, "&Monitor...", false},
                  {1283, "R&ead from Module...", false},
                  {1285, "&Verify Module...", false},
                  {1284, "Mi&xer...", false},
              }));
    EXPECT_EQ(itemsOf(GetSubMenu(frame::frameState().hMenuMain, 4)),
              (std::vector<MenuItem>{
                  {1725, "&Directories...", false},
                  {1728, "&Packed Patch Transfer", false},
                  {1729, "Module &Timing...", false},
                  {1730, "&Verify after Send", false},
                  {0, "", false},
                  {1726, "MIDI &Controller", true},
                  {0, "", false},
                  {1727, "MIDI Ports", false},
              }));
    EXPECT_TRUE(midi::midiState().midiMenuBuilt);
    EXPECT_TRUE(midi::midiState().midiSetupDone);
    EXPECT_EQ(midi::midiState().midiEnabled, 1);
    EXPECT_FALSE(midi::midiState().thruAvailable);
    // Only the tool button is disabled; the Thru entry in the menu above is expected to stay
    // ungrayed.
    EXPECT_FALSE(toolButtonEnabled(1279));
    EXPECT_FALSE(toolButtonEnabled(1277));
    EXPECT_FALSE(toolButtonEnabled(1278));
}

// One start of the program. storeNames false leaves the profile without names, unlike storing
// empty ones, and withInput decides whether the library gets an input port.
struct NamesCase {
    const char* name;
    bool storeNames;
    std::string storedSysEx;
    std::string storedThru;
    bool withInput;
    short sysexIndex;
    short thruIndex;
};

// Two outputs: port 0 a JACK peer, port 1 the capture port.
TEST_F(MidiSetup, StoredNamesAreMatchedOrAllThreeReplacedByPortZero) {
    JackPeer module(uniqueName("module"));
    JackPeer keyboard(uniqueName("keyboard"));
    const std::string peer = module.inputName();
    const NamesCase cases[] = {
        {"first start, defaults not configured", false, "", "", false, 0, 0},
        {"both found", true, kCapturePort, peer, true, 1, 0},
        {"both on one port", true, kCapturePort, kCapturePort, false, 1, 1},
        {"only Thru missing", true, kCapturePort, "Gone", true, 0, 0},
        {"only SysEx missing", true, "Gone", kCapturePort, false, 0, 0},
        {"empty names match nothing", true, "", "", false, 0, 0},
    };
    // The peers outlive the rounds, so what they and the capture have already received has to be
    // counted anew each time.
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const std::string input = c.withInput ? keyboard.outputName() : "";
        chooseLibraryPorts({peer, kCapturePort}, input);
        if (c.storeNames) {
            storePortNames("Kept only when matched", c.storedSysEx, c.storedThru);
        }
        startWithMidi(1, 1);
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(midi::midiState().outPortCount, 2);
        EXPECT_EQ(midi::midiState().midiEnabled, 2);
        EXPECT_EQ(midi::midiState().outPortNames[0], peer);
        EXPECT_EQ(midi::midiState().outPortNames[1], kCapturePort);
        EXPECT_EQ(midi::midiState().sysexPortIndex, c.sysexIndex);
        EXPECT_EQ(midi::midiState().thruOutPortIndex, c.thruIndex);
        EXPECT_EQ(midi::midiState().thruAvailable, c.withInput);
        EXPECT_EQ(toolButtonEnabled(1279), c.withInput);
        // Works because no case has both names matching port 0: an index other than 0 then means
        // the names were found. "Both found" gives 1 and 0, so it counts as matched; "only Thru
        // missing" gives 0 and 0, so it counts as replaced.
        const bool matched = c.sysexIndex != 0 || c.thruIndex != 0;
        const std::string inputName = c.withInput ? input : "None Available";
        // The replacement is all or nothing. One missing name also discards the stored input name,
        // and the real input, or "None Available", is written in its place.
        EXPECT_EQ(programProfile("InThru"), matched ? "Kept only when matched" : inputName);
        EXPECT_EQ(programProfile("OutSysEx"), matched ? c.storedSysEx : peer);
        EXPECT_EQ(programProfile("OutThru"), matched ? c.storedThru : peer);
        EXPECT_EQ(libraryProfile("Config"), frame::frameState().szMidiLibConfig);
        EXPECT_EQ(midi::midiState().lastAppliedConfig, frame::frameState().szMidiLibConfig);

        // System Exclusive data leaves at the chosen port only.
        const std::size_t sentToModule = module.received().size();
        const std::size_t sentToCapture = captured().size();
        ASSERT_TRUE(openMidiPorts());
        ASSERT_TRUE(midiLib.sendSysEx(kSysExBytes.data(), kSysExBytes.size()));
        closeMidiPorts();
        const auto lines = captured();
        // Index 1 is the capture port, which must gain exactly one line. Otherwise the peer must
        // receive the message and the capture must not grow.
        if (c.sysexIndex == 1) {
            ASSERT_EQ(lines.size(), sentToCapture + 1);
            EXPECT_EQ(lines.back(), kSysEx);
        } else {
            EXPECT_TRUE(module.waitFor(sentToModule + 1, 2s));
            EXPECT_EQ(lines.size(), sentToCapture);
        }
    }
}

TEST_F(MidiSetup, OfTwoPortsWithTheStoredNameTheLaterOneIsChosen) {
    // The same port twice gives two list entries with equal names.
    chooseLibraryPorts({kCapturePort, kCapturePort});
    storePortNames("", kCapturePort, kCapturePort);
    startWithMidi(1, 1);
    ASSERT_EQ(midi::midiState().outPortCount, 2);
    EXPECT_EQ(midi::midiState().outPortNames[0], kCapturePort);
    EXPECT_EQ(midi::midiState().outPortNames[1], kCapturePort);
    // A search that stopped at the first match would give 0 here.
    EXPECT_EQ(midi::midiState().sysexPortIndex, 1);
    EXPECT_EQ(midi::midiState().thruOutPortIndex, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MidiSetup, AnUnchangedConfigurationIsNotRebuiltOrWritten) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 1);
    ASSERT_EQ(programProfile("OutSysEx"), kCapturePort);
    // A marker in the profile: if the refresh wrote the file, this text would be replaced by the
    // port name.
    WritePrivateProfileString("Zandor!", "OutSysEx", "Written by hand", "KZQMIDI.INI");
    refreshPortList();
    EXPECT_EQ(programProfile("OutSysEx"), "Written by hand");

    // Another program of the library chooses two outputs.
    chooseLibraryPorts({kCapturePort, kCapturePort});
    // Puts the new choice into effect in the library itself, so that its configuration now differs
    // from the one the program last applied and the next refresh has to rebuild.
    ASSERT_TRUE(midiLib.applyConfig(libraryProfile("Ports").c_str()));
    refreshPortList();
    EXPECT_EQ(midi::midiState().outPortCount, 2);
    // Both entries have the same name, so the later one is chosen.
    EXPECT_EQ(midi::midiState().sysexPortIndex, 1);
    EXPECT_EQ(programProfile("OutSysEx"), kCapturePort) << "both files written again";
    EXPECT_EQ(libraryProfile("Config"), frame::frameState().szMidiLibConfig);
}

TEST_F(MidiSetup, AnUnreadableStoredConfigurationIsReportedAndReplacedByTheLibrarys) {
    WritePrivateProfileString("MIDI Lib", "Config", "not a configuration", "MIDILib.INI");
    startWithMidi(1, 1);
    // Stops the test here if there is no box, as the next lines index the first one.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    EXPECT_NE(boxes[0].text.find("not a configuration"), std::string::npos) << boxes[0].text;
    // The stored text is overwritten with the configuration the library itself reports, so the
    // unreadable one does not come back at the next start.
    EXPECT_EQ(libraryProfile("Config"), "D0,65535") << "what the library kept";
    EXPECT_TRUE(midi::midiState().midiSetupDone);
}

// A library that reports more output ports than the list holds.
WORD reportTwentyPorts(void* info, WORD size) {
    auto* block = static_cast<std::uint8_t*>(info);
    // Clears everything first, so that fields not set below read as 0. The block must hold at
    // least 49 bytes, as the text at offset 42 takes 7.
    std::fill(block, block + size, 0);
    // Low byte first, these two give 0x0225, the value also returned.
    block[2] = 0x25;
    block[3] = 0x02;
    // The port count, decimal 20, which ends up in outPortCount.
    block[20] = 20;
    // Seven bytes, so the terminator is copied too.
    std::memcpy(block + 42, "Twenty", 7);
    return 0x0225;
}

// Gives every port a name made from its index, so a test can tell from the name alone which port
// filled an entry. snprintf cuts the name to the buffer and terminates it.
BOOL nameTwentyPorts(short port, char* buffer, WORD size) {
    std::snprintf(buffer, size, "Port %d", port);
    return TRUE;
}

TEST_F(MidiSetup, MoreThanSixteenReportedPortsFillSixteenEntries) {
    chooseLibraryPorts({kCapturePort});
    // Names a port beyond the sixteenth, so a match would need an entry the list does not have.
    storePortNames("", "Port 19", "Port 19");
    startWithMidi(1, 1);
    // The whole table of library entries is kept and put back right after the refresh, before any
    // check, so that later calls reach the real library again.
    const MidiLibEntries real = midiLib;
    midiLib.readInfo = reportTwentyPorts;
    midiLib.portName = nameTwentyPorts;
    refreshPortList();
    midiLib = real;
    // The count stays as reported while the list ends at index 15. Code that walks outPortNames
    // must not use outPortCount alone as its limit.
    EXPECT_EQ(midi::midiState().outPortCount, 20);
    EXPECT_EQ(midi::midiState().outPortNames[15], "Port 15");
    // With no match the choice falls back to port 0, and its name is written to the profile.
    EXPECT_EQ(midi::midiState().sysexPortIndex, 0) << "port 19 is not in the list";
    EXPECT_EQ(programProfile("OutSysEx"), "Port 0");
}

} // namespace
} // namespace midi::test
