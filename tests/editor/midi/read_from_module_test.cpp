// Read from Module on the real start-up with MIDILib.DLL: a module on the JACK test server
// answers from its memory image; the built-in synthesizer answers from its own state.
#include "../../platform/window_access.h"
#include "frame/base/command_ids.h"
#include "gs/byte_stream.h"
#include "gs/patch_engine.h"
#include "gs/value_table.h"
#include "midi/binding/midi_transmission.h"
#include "midi/tools/monitor/midi_monitor.h"
#include "midi/tools/readback/read_from_module.h"
#include "module_peer.h"
#include "platform/controls.h"
#include "setup_fixture.h"

#include <QAbstractButton>

namespace midi::test {
namespace {

using midilib::test::uniqueName;
using namespace std::chrono_literals;

constexpr WPARAM kReadCommand = 1283;

std::vector<std::uint8_t> streamOf(gs::PatchStore& store) {
    gs::MemoryWriter writer;
    gs::PatchOpIo io;
    io.writer = &writer;
    gs::patchOp(store, gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
    return writer.bytes();
}

void setByte(gs::PatchStore& store, int number, int block, std::uint8_t value, int at = 0) {
    gs::lookupParam(store, number, block).current[static_cast<std::size_t>(at)] = value;
}

// A module that holds something other than the defaults in every kind of entry.
gs::PatchStore modulePatch() {
    gs::PatchStore patch;
    gs::initPatchDefaults(patch);
    gs::PatchOpIo io;
    gs::patchOp(patch, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    setByte(patch, 1, 0, 0x05, 1);    // master tune
    setByte(patch, 2, 0, 0x50);       // master volume
    setByte(patch, 5, 0, 0x11);       // LGC controller number, alone at 40 00 7E
    setByte(patch, 10, 0, 'R', 0);    // patch name
    setByte(patch, 11, 0, 0x09, 4);   // voice reserve of Part 4
    setByte(patch, 27, 0, 0x03);      // 40 01 20
    setByte(patch, 30, 0, 0x05);      // reverb macro: Plate
    setByte(patch, 45, 0, 0x22);      // chorus send to reverb, the last of 40 01
    setByte(patch, 50, 15, 0x08, 0);  // Part 16's tone bank
    setByte(patch, 52, 5, 16);        // Part 5 receives on no channel
    setByte(patch, 74, 1, 0x50);      // Part 1 level
    setByte(patch, 100, 3, 0x30, 11); // Part 3 scale tuning of B, the last of 40 1x
    setByte(patch, 177, 0, 0x44);     // Part 10's last controller byte, at 40 20 5A
    setByte(patch, 112, 9, 0x4A);     // Part 9's first controller byte
    return patch;
}

class ReadFromModule : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        chooseLibraryPorts({module.inputName()}, module.outputName());
        storePortNames(module.outputName(), module.inputName(), module.inputName());
        startWithMidi(1, 1);
        ASSERT_TRUE(boxes.empty()) << boxes.front().text;
        module.holdPatch(image);
        before = streamOf(frame::patchState().patchStore);
        dataSetsBefore = module.dataSetCount();
    }

    void readModule() { SendMessage(frame::frameState().hwndMain, WM_COMMAND, kReadCommand, 0); }

    ModulePeer module{uniqueName("module")};
    gs::PatchStore image = modulePatch();
    std::vector<std::uint8_t> before;
    std::size_t dataSetsBefore = 0;
};

TEST_F(ReadFromModule, TheWholePatchBecomesWhatTheModuleHoldsShownAsChangedAndNotSentBack) {
    ASSERT_NE(before, streamOf(image));
    readModule();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(streamOf(frame::patchState().patchStore), streamOf(image));
    EXPECT_EQ(module.requestCount(), gs::patchReadBlocks().size());
    EXPECT_TRUE(frame::patchState().patchDirty);
    EXPECT_EQ(frame::patchState().valueTable[74], 0x50) << "the selected Part 1 is shown as read";
    pumpMessagesUntil([] { return false; }, 100ms);
    EXPECT_EQ(module.dataSetCount(), dataSetsBefore) << "nothing is sent back";
}

TEST_F(ReadFromModule, UnrelatedInputIsPassedOver) {
    module.sendBeforeEachAnswer({
        {0x90, 0x3C, 0x64},                                                 // a note
        {0xF0, 0x41, 0x11, 0x42, 0x12, 0x40, 0x00, 0x04, 0x01, 0x3B, 0xF7}, // another device
        {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7},             // another maker
        {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7},                               // GM System On
    });
    readModule();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(streamOf(frame::patchState().patchStore), streamOf(image));
}

struct FailureCase {
    const char* name;
    bool spoil; // else the block stays silent
    std::uint32_t block;
    const char* text;
};

TEST_F(ReadFromModule, ABlockThatFailsIsNamedAndThePatchStaysAsItWas) {
    const FailureCase cases[] = {
        {"silent Part 3", false, 0x40 << 14 | 0x13 << 7,
         "The module did not answer the request for Part 3 (40 13 00) within a second. The "
         "patch is unchanged."},
        {"silent last block", false, 0x40 << 14 | 0x2F << 7,
         "The module did not answer the request for Part 16 Controllers (40 2F 00) within a "
         "second. The patch is unchanged."},
        {"bad checksum", true, 0x40 << 14 | 0x01 << 7,
         "The module's answer for Patch Name, Voice Reserve, Reverb and Chorus (40 01 00) has a "
         "wrong checksum. The patch is unchanged."},
    };
    for (const FailureCase& c : cases) {
        module.clearFaults();
        (c.spoil ? module.spoilAt(c.block) : module.silentAt(c.block));
        boxes.clear();
        readModule();
        ASSERT_EQ(boxTexts(), std::vector<std::string>{c.text}) << c.name;
        EXPECT_EQ(boxes[0].caption, "Zandor!");
        EXPECT_EQ(streamOf(frame::patchState().patchStore), before) << c.name;
        EXPECT_FALSE(frame::patchState().patchDirty) << c.name;
    }
    // The module answers again: the read takes it whole.
    module.clearFaults();
    boxes.clear();
    readModule();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(streamOf(frame::patchState().patchStore), streamOf(image));
}

// Clicks Cancel once the module has been asked for ten blocks, and notes how many requests
// the dialog had sent by then. It stops looking once the read is over.
struct CancelClick {
    ModulePeer* module;
    bool reading = true;
    std::size_t sentBeforeCancel = 0;

    static void watch(const std::shared_ptr<CancelClick>& click) {
        if (!click->reading) {
            return;
        }
        HWND dialog = FindWindow(nullptr, "Read from Module");
        if (dialog != nullptr && click->module->requestCount() >= 10) {
            char count[64] = {};
            GetDlgItemText(dialog, kReadCountLabelId, count, sizeof count);
            click->sentBeforeCancel = std::stoul(std::string(count).substr(6)); // "Block N of 35"
            auto* cancel = qobject_cast<QAbstractButton*>(widgetOf(GetDlgItem(dialog, IDCANCEL)));
            ASSERT_NE(cancel, nullptr);
            cancel->click();
            return;
        }
        QTimer::singleShot(2, [click] { watch(click); });
    }
};

TEST_F(ReadFromModule, CancelStopsAskingAndLeavesThePatchAsItWas) {
    auto click = std::make_shared<CancelClick>();
    click->module = &module;
    QTimer::singleShot(0, [click] { CancelClick::watch(click); });
    readModule();
    click->reading = false;
    const std::size_t sent = click->sentBeforeCancel;
    ASSERT_GE(sent, 10u) << "Cancel was clicked";
    EXPECT_LT(sent, gs::patchReadBlocks().size());
    // The last request may still be on its way to the module.
    EXPECT_TRUE(pumpMessagesUntil([&] { return module.requestCount() >= sent; }, 5s));
    pumpMessagesUntil([] { return false; }, 100ms);
    EXPECT_EQ(module.requestCount(), sent) << "no request after the Cancel";
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(streamOf(frame::patchState().patchStore), before);
    EXPECT_FALSE(frame::patchState().patchDirty);
    EXPECT_EQ(FindWindow(nullptr, "Read from Module"), nullptr);
}

TEST_F(ReadFromModule, TheMonitorShowsEveryRequestAndEveryAnswer) {
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1282, 0);
    HWND monitor = FindWindow(nullptr, "MIDI Monitor");
    ASSERT_NE(monitor, nullptr);
    readModule();
    int requests = 0;
    int answers = 0;
    const auto count = SendDlgItemMessage(monitor, kMonitorListId, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[512] = {};
        SendDlgItemMessage(monitor, kMonitorListId, LB_GETTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text));
        const std::string line = text;
        requests +=
            line.find("  Out  " + module.inputName() + "  F0 41 10 42 11") != std::string::npos &&
            line.find("Request") != std::string::npos;
        answers +=
            line.find("  In   " + module.outputName() + "  F0 41 10 42 12") != std::string::npos;
    }
    closeMonitor();
    EXPECT_EQ(requests, 35);
    // In pieces of 64 bytes: one for each of the three system blocks, two for each Part page.
    EXPECT_EQ(answers, 3 + 32 * 2);
}

// The built-in synthesizer holds what the editor sent it, and answers from that.
class ReadFromSynth : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        chooseLibraryPorts({"Built-in GS Synth"});
        storePortNames("", "Built-in GS Synth", "Built-in GS Synth");
        startWithMidi(1, 1);
        ASSERT_TRUE(boxes.empty()) << boxes.front().text;
    }

    // A data set the editor does not know of.
    static void sendToTheSynthOnly(const std::vector<BYTE>& message) {
        midiSendBuffer(message.data(), static_cast<DWORD>(message.size()), true,
                       std::chrono::milliseconds(0));
    }

    static void command(WPARAM id) { SendMessage(frame::frameState().hwndMain, WM_COMMAND, id, 0); }

    ScopedEnvironment audio{"ZANDOR_SYNTH_AUDIO", "none"};
};

TEST_F(ReadFromSynth, TheSynthesizerAnswersFromItsOwnState) {
    const std::vector<std::uint8_t> sent = streamOf(frame::patchState().patchStore);
    // Reverb Macro = Hall 2
    sendToTheSynthOnly({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0B, 0xF7});
    // The editor holds a volume the synthesizer was never sent.
    setByte(frame::patchState().patchStore, 2, 0, 0x10);
    command(kReadCommand);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(gs::lookupParam(frame::patchState().patchStore, 30, 0).current[0], 0x04);
    setByte(frame::patchState().patchStore, 30, 0,
            gs::lookupParam(frame::patchState().patchStore, 30, 0).defaults[0]);
    EXPECT_EQ(streamOf(frame::patchState().patchStore), sent);
    EXPECT_TRUE(frame::patchState().patchDirty);
}

// The read is one step of Undo: Undo gives back the patch of before it and sends it, Redo
// the patch read.
TEST_F(ReadFromSynth, UndoGivesBackAndSendsThePatchOfBeforeTheReadAndRedoTheRead) {
    const std::vector<std::uint8_t> before = streamOf(frame::patchState().patchStore);
    // Part 1 Volume = 32
    sendToTheSynthOnly({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x20, 0x76, 0xF7});
    command(kReadCommand);
    const std::vector<std::uint8_t> read = streamOf(frame::patchState().patchStore);
    ASSERT_NE(read, before);
    command(cmd::kUndo);
    EXPECT_EQ(streamOf(frame::patchState().patchStore), before);
    EXPECT_FALSE(frame::patchState().patchDirty) << "back to the patch of the start";
    command(cmd::kRedo);
    EXPECT_EQ(streamOf(frame::patchState().patchStore), read);
    EXPECT_TRUE(frame::patchState().patchDirty);
    command(cmd::kUndo);
    command(kReadCommand);
    EXPECT_EQ(streamOf(frame::patchState().patchStore), before)
        << "the synthesizer holds what Undo sent it";
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

} // namespace
} // namespace midi::test
