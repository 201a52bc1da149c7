// Verify Module and Verify after Send on the real start-up with MIDILib.DLL, against a
// module on the JACK test server that takes data sets into its memory, answers data
// requests from it, and loses one data set in fifty as a busy cable would.
#include "../../platform/window_access.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/data_request.h"
#include "gs/gs_message.h"
#include "gs/message_words.h"
#include "gs/module_image.h"
#include "gs/patch_engine.h"
#include "midi/tools/readback/verify_module.h"
#include "module_peer.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "setup_fixture.h"

#include <QAbstractButton>
#include <map>

namespace midi::test {
namespace {

using midilib::test::uniqueName;
using namespace std::chrono_literals;

// Seven entries of every Part and the master volume: 113 data sets, two of which are lost.
constexpr int kChangedPartEntries[] = {74, 77, 82, 83, 84, 85, 86};
constexpr int kMasterVolume = 2;
// Across the 113 changed entries this loses the 50th and the 100th data set, so the lists the
// tests compare hold two lines.
constexpr std::size_t kDropEvery = 50;

gs::PatchStore defaultPatch() {
    gs::PatchStore patch;
    gs::initPatchDefaults(patch);
    gs::PatchOpIo io;
    gs::patchOp(patch, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    return patch;
}

// The Monitor's words for an entry's bytes: "Part 3 Reverb Send" and "80".
std::pair<std::string, std::string> words(gs::PatchStore& store, const gs::GsAddress& address,
                                          std::span<const std::uint8_t> bytes) {
    // Building a real data set and having it described gives the tests the same wording as the
    // Monitor, without a second table of names here. The store supplies the device ID and the
    // context for the description, so pass the store whose bytes are being described.
    const gs::DataSetMessage message = gs::buildDataSetMessage(store.deviceId, address, bytes);
    const std::string text = gs::describeGsMessage(message.view(), store);
    const auto equals = text.find(" = ");
    // The separator " = " is three characters long, so the value starts at equals + 3.
    return {text.substr(0, equals), text.substr(equals + 3)};
}

// Runs the whole program against a module peer whose memory starts out equal to the default patch.
// A test makes the two sides differ, either by writing to one of them or by losing data sets in a
// send, then gives menu commands and reads the Verify window's list box. Commands go through
// SendMessage, so a handler has returned before the next line of the test runs.
class VerifyModule : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        chooseLibraryPorts({module.inputName()}, module.outputName());
        storePortNames(module.outputName(), module.inputName(), module.inputName());
        // Profile entries have to be written before startWithMidi, because the start-up reads
        // them. The module also gets its memory and its reset state first, so that it can already
        // take the start-up's send.
        prepareProfiles();
        module.holdPatch(defaults);
        module.resetsTo(defaults);
        startWithMidi(1, 1);
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty vector.
        ASSERT_TRUE(boxes.empty()) << boxes.front().text;
        // Taken after the start-up, so that sendLosingSome counts only what arrives later.
        dataSetsBefore = module.dataSetCount();
    }
    void TearDown() override {
        closeVerifyWindow();
        MidiSetupTest::TearDown();
    }

    // Hook for derived fixtures to write profile entries before the program starts; here it leaves
    // the settings at their defaults.
    virtual void prepareProfiles() {}

    static gs::PatchStore& patch() { return frame::patchState().patchStore; }
    static void command(WPARAM id) { SendMessage(frame::frameState().hwndMain, WM_COMMAND, id, 0); }

    // Every changed entry by the address of its data set.
    std::map<std::uint32_t, std::pair<int, int>> changePatch() {
        std::map<std::uint32_t, std::pair<int, int>> changed;
        auto change = [&](int number, int block) {
            const gs::ParamEntry entry = gs::lookupParam(patch(), number, block);
            // The entry's current bytes refer into the patch store, so this edits the patch
            // itself. Adding 5 and masking to seven bits keeps a valid data byte that differs from
            // the default: 64 becomes 69, and 127 becomes 132 & 0x7F = 4.
            entry.current[0] = static_cast<std::uint8_t>((entry.defaults[0] + 5) & 0x7F);
            changed[gs::addressNumber(entry.address)] = {number, block};
        };
        change(kMasterVolume, 0);
        for (int block = 0; block < gs::kBlockCount; ++block) {
            for (int number : kChangedPartEntries) {
                change(number, block);
            }
        }
        return changed;
    }

    // The whole-patch send of Reset to Current, with every fiftieth data set lost; returns
    // the lines the Verify should show for what was lost.
    std::vector<std::string> sendLosingSome() {
        const auto changed = changePatch();
        module.dropEvery(kDropEvery);
        command(cmd::kResetToCurrent);
        // The count has to rise by one more than the number of changed entries, 114 for 113
        // changes. Lost data sets must be included in that count, or the wait would run into its
        // five seconds.
        EXPECT_TRUE(pumpMessagesUntil(
            [&] { return module.dataSetCount() >= dataSetsBefore + 1 + changed.size(); }, 5s));
        // Losses end here, so that a later Send Differences arrives whole.
        module.dropEvery(0);
        std::vector<std::string> lines;
        for (const auto& lost : module.dropped()) {
            // The address follows the five header bytes F0, 41, device, 42 and 12, which puts it
            // at indexes 5 to 7.
            const std::uint32_t address = gs::addressNumber({lost[5], lost[6], lost[7]});
            // at() throws for an address that changePatch did not touch, so losing any other data
            // set fails the test instead of producing a wrong line.
            const auto [number, block] = changed.at(address);
            // A lost data set leaves the module at its reset value, so the module's side comes
            // from the defaults and the patch's side from the edited store. A Reverb Send with
            // default 40 would read "module 40, patch 45".
            const gs::ParamEntry held = gs::lookupParam(defaults, number, block);
            const gs::ParamEntry entry = gs::lookupParam(patch(), number, block);
            const auto module = words(defaults, held.address, held.current);
            const auto current = words(patch(), entry.address, entry.current);
            lines.push_back(current.first + ": module " + module.second + ", patch " +
                            current.second);
        }
        return lines;
    }

    static HWND verifyWindow() { return FindWindow(nullptr, "Verify Module"); }

    // Gives an empty vector when the window is not open, which looks the same as an empty list. A
    // test that expects differences must therefore make sure its expected lines are not empty.
    static std::vector<std::string> listed() {
        std::vector<std::string> lines;
        HWND window = verifyWindow();
        if (window == nullptr) {
            return lines;
        }
        const auto count = SendDlgItemMessage(window, kVerifyListId, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char text[256] = {};
            SendDlgItemMessage(window, kVerifyListId, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            lines.emplace_back(text);
        }
        return lines;
    }

    // Presses the Qt button behind the dialog control. click() does nothing on a disabled button,
    // hence the check before it. A failed ASSERT leaves only this helper, not the test that called
    // it.
    static void clickSendDifferences() {
        auto* button = qobject_cast<QAbstractButton*>(
            widgetOf(GetDlgItem(verifyWindow(), kSendDifferencesId)));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        button->click();
    }

    // Writes all current values to memory, so that two calls can be compared to show that a
    // command left the patch alone.
    std::vector<std::uint8_t> patchStream() {
        gs::MemoryWriter writer;
        gs::PatchOpIo io;
        io.writer = &writer;
        gs::patchOp(patch(), gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
        return writer.bytes();
    }

    ModulePeer module{uniqueName("module")};
    gs::PatchStore defaults = defaultPatch();
    std::size_t dataSetsBefore = 0;
};

TEST_F(VerifyModule, NamesEachDifferenceInTheMonitorsWordsWithBothValues) {
    gs::PatchStore held = defaults;
    gs::lookupParam(held, 83, 3).current[0] = 40;
    module.holdPatch(held);
    // Written straight into the store and not through a page, so patchDirty stays false unless the
    // Verify itself sets it.
    gs::lookupParam(patch(), 83, 3).current[0] = 80;
    const auto before = patchStream();
    command(cmd::kVerifyModule);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(listed(), std::vector<std::string>{"Part 3 Reverb Send: module 40, patch 80"});
    EXPECT_EQ(patchStream(), before) << "the patch stays as it was";
    EXPECT_FALSE(frame::patchState().patchDirty);
}

TEST_F(VerifyModule, NamesExactlyTheLostDataSetsAndSendDifferencesRepairsThem) {
    const std::vector<std::string> lost = sendLosingSome();
    ASSERT_EQ(lost.size(), 2u) << "the 50th and the 100th of 113";
    command(cmd::kVerifyModule);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_EQ(listed(), lost);

    const std::size_t sentBefore = module.dataSetCount();
    clickSendDifferences();
    // The button sends two data sets here, not the 113 of the whole patch, and the window then
    // verifies again and replaces its list.
    EXPECT_EQ(module.dataSetCount(), sentBefore + lost.size()) << "only the differences";
    EXPECT_EQ(listed(), std::vector<std::string>{kModuleHoldsPatch}) << "verified again";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(verifyWindow(), kSendDifferencesId)));
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

TEST_F(VerifyModule, AModuleThatDoesNotAnswerIsNamedByItsBlock) {
    for (const gs::ReadBlock& block : gs::patchReadBlocks()) {
        module.silentAt(gs::addressNumber(block.address));
    }
    command(cmd::kVerifyModule);
    // Every block is silent, yet just one box is expected, naming the first block: the Verify
    // gives up at the first request without an answer.
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"The module did not answer the request for " +
                                       gs::describeBlock(gs::patchReadBlocks().front()) +
                                       " within a second. The patch is unchanged."});
    EXPECT_EQ(verifyWindow(), nullptr) << "nothing to list";
}

class VerifyAfterSend : public VerifyModule {
protected:
    void prepareProfiles() override {
        // Has to be in the profile before the start-up, which is why it is written in this hook
        // and not in a test body.
        WritePrivateProfileString("Zandor!", "VerifyAfterSend", "1", "KZQMIDI.INI");
    }
};

TEST_F(VerifyAfterSend, TheWindowOpensOnlyWhenTheModuleDiffers) {
    EXPECT_EQ(verifyWindow(), nullptr) << "the start-up's send arrived whole";
    const std::size_t requests = module.requestCount();
    command(cmd::kResetToCurrent);
    // A full Verify makes one data request for each read block, so the rise in the request count
    // shows that it ran although no window opened.
    EXPECT_EQ(module.requestCount(), requests + gs::patchReadBlocks().size()) << "verified";
    EXPECT_EQ(verifyWindow(), nullptr);

    const std::vector<std::string> lost = sendLosingSome();
    // Without this check an empty expectation would match a window that never opened, since
    // listed() returns no lines in both cases.
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(listed(), lost);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

bool verifyAfterSendChecked() {
    return (GetMenuState(frame::frameState().hMenuMain, cmd::kVerifyAfterSend, MF_BYCOMMAND) &
            MF_CHECKED) != 0;
}

TEST_F(VerifyModule, VerifyAfterSendIsOffByDefault) {
    EXPECT_FALSE(frame::frameState().verifyAfterSend);
    EXPECT_FALSE(verifyAfterSendChecked());
    // The request count is the evidence here: a send without a Verify asks the module for nothing.
    const std::size_t requests = module.requestCount();
    command(cmd::kResetToCurrent);
    EXPECT_EQ(module.requestCount(), requests) << "no Verify";
}

TEST_F(VerifyAfterSend, IsSwitchedByItsItemAndKept) {
    EXPECT_TRUE(frame::frameState().verifyAfterSend) << "as the earlier run left it";
    EXPECT_TRUE(verifyAfterSendChecked());
    command(cmd::kVerifyAfterSend);
    EXPECT_FALSE(frame::frameState().verifyAfterSend);
    char value[8] = {};
    // Read while the program is still running, so the switch has to be stored when the item is
    // chosen and not at exit.
    GetPrivateProfileString("Zandor!", "VerifyAfterSend", "", value, sizeof value, "KZQMIDI.INI");
    EXPECT_STREQ(value, "0");
    EXPECT_FALSE(verifyAfterSendChecked());
    const std::size_t requests = module.requestCount();
    command(cmd::kResetToCurrent);
    EXPECT_EQ(module.requestCount(), requests) << "no Verify";
}

} // namespace
} // namespace midi::test
