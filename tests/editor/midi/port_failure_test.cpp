// A port whose writes fail, on the real start-up: the capture port on a full disk of its own
// and a JACK server stopped while the editor runs. Whether the player's thread or the editor's met
// the failure first, the user is told once, in the "MIDI I/O Error" box naming the port and the
// reason, on the editor's thread; the port is tried again with every message and works again
// without a restart once it is back, and a new failure is told again.
#include "../../support/scratch_mount.h"
#include "../frame/child_program.h"
#include "jack_peer.h"
#include "platform/controls.h"
#include "setup_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

namespace midi::test {
namespace {

namespace fs = std::filesystem;
using midilib::test::JackPeer;
using midilib::test::uniqueName;
using namespace std::chrono_literals;

// The data set of Part 1's level, as a click on its scroll bar's arrow sends it.
const std::vector<std::uint8_t> kLevelAddress = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19};
constexpr const char* kLevelAddressHex = "F0 41 10 42 12 40 11 19 ";

bool isLevelEdit(const std::vector<std::uint8_t>& message) {
    return message.size() == kLevelAddress.size() + 3 &&
           std::equal(kLevelAddress.begin(), kLevelAddress.end(), message.begin());
}

class PortFailureTest : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        mainThread = std::this_thread::get_id();
        onBox = [this](const MessageBoxRecord& box) {
            if (box.caption == "MIDI I/O Error") {
                failures.push_back({box.text, midi::midiState().playing,
                                    frame::frameState().hwndAbout != nullptr,
                                    std::this_thread::get_id() == mainThread});
            }
        };
        WritePrivateProfileString("Zandor!", "Fanfare", "0", "KZQMIDI.INI");
    }

    static void edit() {
        SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN,
                    MAKELPARAM(0, 4324 + 74));
    }

    void playForAWhile() {
        loadSong();
        ASSERT_TRUE(player::playSong());
        pumpMessagesUntil([] { return false; }, 600ms);
        ASSERT_TRUE(midi::midiState().playing);
    }

    void stopSong() {
        ASSERT_TRUE(player::stopThen(player::continuePause));
        ASSERT_TRUE(pumpMessagesUntil([] { return !midi::midiState().playing; }));
    }

    // Each box of the failure: its text, and whether it came while a song played, while the
    // About box was up, and on the editor's own thread.
    struct Failure {
        std::string text;
        bool whilePlaying;
        bool aboutOpen;
        bool onEditorThread;
    };
    std::vector<Failure> failures;
    std::thread::id mainThread;
};

// The capture port writes to a small tmpfs that the test fills and frees.
class FullDiskTest : public PortFailureTest {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "a tmpfs of its own needs the super-user";
        }
        fs::create_directories(diskFolder);
        disk = std::make_unique<ScratchMount>(diskFolder, "1m");
        ASSERT_TRUE(disk->mounted());
        PortFailureTest::SetUp();
        chooseLibraryPorts({kCapturePort});
    }
    void TearDown() override {
        PortFailureTest::TearDown();
        disk.reset();
    }

    void fillDisk() {
        for (;; ++fillers) {
            const std::string name = diskFolder + "/filler" + std::to_string(fillers);
            std::ofstream filler(name, std::ios::binary);
            filler << std::string(4096, 'x');
            filler.close();
            if (!filler) {
                fs::remove(name);
                break;
            }
        }
        // The capture file's last page may still have room for a line or two: blank lines
        // take it, which the capture's reader passes over.
        std::ofstream(diskCapture, std::ios::app) << std::string(4096, '\n') << std::flush;
    }

    void freeDisk() {
        for (; fillers > 0; --fillers) {
            fs::remove(diskFolder + "/filler" + std::to_string(fillers - 1));
        }
    }

    // The last message the capture port wrote is the data set of the last edit.
    bool lastEditCaptured() const {
        auto messages = readCaptureHex(diskCapture);
        std::erase(messages, "");
        return !messages.empty() && messages.back().starts_with(kLevelAddressHex);
    }

    std::string diskFolder = windowsFolder.file("disk");
    std::string diskCapture = diskFolder + "/capture.txt";
    ScopedEnvironment diskCaptureFile{"ZANDOR_MIDI_CAPTURE", diskCapture};
    std::unique_ptr<ScratchMount> disk;
    int fillers = 0;
};

bool namesPortAndReason(const std::string& text, const std::string& port,
                        const std::string& reason) {
    return text.find("\"" + port + "\"") != std::string::npos &&
           text.find(reason) != std::string::npos;
}

constexpr const char* kNoSpace = "No space left on device";

TEST_F(FullDiskTest, ASongMeetsTheFullDiskFirstThenEditsThenTheDiskIsFreedAndFillsAgain) {
    startWithMidi(1, 0);
    ASSERT_EQ(boxTexts(), std::vector<std::string>{test_support::messageText(1030)});
    fillDisk();
    loadSong();
    ASSERT_TRUE(player::playSong());
    ASSERT_TRUE(pumpMessagesUntil([this] { return !failures.empty(); }, 5s))
        << "the player's failed writes are told";
    ASSERT_TRUE(midi::midiState().playing);
    pumpMessagesUntil([] { return false; }, 500ms);
    stopSong();
    edit();
    edit();
    ASSERT_EQ(failures.size(), 1u) << "one box for the failure, whoever met it after";
    EXPECT_TRUE(namesPortAndReason(failures[0].text, kCapturePort, kNoSpace)) << failures[0].text;
    EXPECT_TRUE(failures[0].whilePlaying);
    EXPECT_TRUE(failures[0].onEditorThread);

    freeDisk();
    edit();
    EXPECT_TRUE(lastEditCaptured()) << "the port works again, no restart";
    fillDisk();
    edit();
    // Told as the editor's loop takes the library's notification.
    pumpMessagesUntil([this] { return failures.size() > 1; }, 2s);
    ASSERT_EQ(failures.size(), 2u) << "a new failure is told again";
    EXPECT_TRUE(namesPortAndReason(failures[1].text, kCapturePort, kNoSpace));
    EXPECT_FALSE(failures[1].whilePlaying);
}

// The start-up meets the full disk first: with its About box the fanfare does, without it
// the patch send does. Either way one box, once the About box has gone, and a song after
// it adds none; the freed disk takes the next edit.
TEST_F(FullDiskTest, TheStartUpMeetsTheFullDiskFirstWithOrWithoutTheFanfare) {
    for (const char* fanfare : {"1", "0"}) {
        SCOPED_TRACE(std::string("Fanfare=") + fanfare);
        if (frame::frameState().hwndMain != nullptr) {
            TearDown();
            failures.clear();
            boxes.clear();
            SetUp();
        }
        WritePrivateProfileString("Zandor!", "Fanfare", fanfare, "KZQMIDI.INI");
        fillDisk();
        startWithMidi(1, 0);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_TRUE(namesPortAndReason(failures[0].text, kCapturePort, kNoSpace));
        EXPECT_FALSE(failures[0].aboutOpen);
        playForAWhile();
        stopSong();
        edit();
        EXPECT_EQ(failures.size(), 1u);
        freeDisk();
        edit();
        EXPECT_TRUE(lastEditCaptured());
        EXPECT_EQ(failures.size(), 1u);
    }
}

// A JACK server of the test's own, started and stopped with the script of the JACK fixture,
// and the module's port on it.
class StoppedServerTest : public PortFailureTest {
protected:
    void SetUp() override {
        startServer();
        module = std::make_unique<JackPeer>(moduleName);
        modulePort = module->inputName();
        PortFailureTest::SetUp();
        chooseLibraryPorts({modulePort});
    }
    void TearDown() override {
        PortFailureTest::TearDown();
        module.reset();
        runScript("stop");
    }

    void runScript(const char* action) {
        ChildProgram script({JACK_SERVER_SCRIPT, action, serverName, windowsFolder.file("jack")},
                            {});
        ASSERT_EQ(script.wait(), 0) << action;
    }
    void startServer() { runScript("start"); }
    void stopServer() {
        runScript("stop");
        std::this_thread::sleep_for(200ms); // the library's clients learn that it went
    }
    void startAgain() {
        startServer();
        module = std::make_unique<JackPeer>(moduleName);
    }

    std::string serverName = uniqueName("zandor-stopped");
    ScopedEnvironment server{"JACK_DEFAULT_SERVER", serverName};
    std::string moduleName = uniqueName("module");
    std::unique_ptr<JackPeer> module;
    std::string modulePort; // the peer's input, named once: a stopped server has no names
};

bool levelEditArrived(JackPeer& peer) {
    const auto received = peer.received();
    return std::any_of(received.begin(), received.end(),
                       [](const auto& one) { return isLevelEdit(one.bytes); });
}

TEST_F(StoppedServerTest, ASongMeetsTheStoppedServerFirstThenEditsThenItRunsAgain) {
    startWithMidi(1, 0);
    playForAWhile();
    ASSERT_FALSE(module->received().empty());
    stopServer();
    ASSERT_TRUE(pumpMessagesUntil([this] { return !failures.empty(); }, 5s));
    EXPECT_TRUE(failures[0].whilePlaying);
    EXPECT_TRUE(failures[0].onEditorThread);
    EXPECT_TRUE(namesPortAndReason(failures[0].text, modulePort, "JACK server"))
        << failures[0].text;
    stopSong();
    edit();
    edit();
    EXPECT_EQ(failures.size(), 1u);

    startAgain();
    edit();
    EXPECT_TRUE(module->waitFor(1, 2s));
    EXPECT_TRUE(levelEditArrived(*module)) << "the port works again, no restart";
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(StoppedServerTest, AnEditMeetsTheStoppedServerFirstThenASongThenItRunsAgain) {
    startWithMidi(1, 0);
    stopServer();
    edit();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(namesPortAndReason(failures[0].text, modulePort, "not available"))
        << failures[0].text;
    edit();
    playForAWhile();
    stopSong();
    EXPECT_EQ(failures.size(), 1u);

    startAgain();
    edit();
    EXPECT_TRUE(module->waitFor(1, 2s));
    EXPECT_TRUE(levelEditArrived(*module));
    stopServer();
    edit();
    EXPECT_EQ(failures.size(), 2u) << "a new failure is told again";
}

} // namespace
} // namespace midi::test
