// Setup "Packed Patch Transfer" in the running editor, as the whole-patch send leaves
// MIDILib.DLL at its capture port.
#include "capture_port_fixture.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

// The last byte before F7 is the Roland checksum, which brings the sum of the address, data and
// checksum bytes to a multiple of 128. Here 40+00+7F+00 is 191, 63 past 128, so the checksum is
// 65, hex 41.
constexpr const char* kGsReset = "F0 41 10 42 12 40 00 7F 00 41 F7";
constexpr int kPartLevel = 4324 + 74;
constexpr int kPartPan = 4324 + 75;

std::string packedSendValue() {
    char value[8] = {};
    // The default "missing" keeps a key that was never written apart from a stored "0". With its
    // end mark it just fills the eight bytes.
    GetPrivateProfileString("Zandor!", "PackedSend", "missing", value, sizeof value, "KZQMIDI.INI");
    return value;
}

bool packedItemChecked() {
    const UINT state =
        GetMenuState(frame::frameState().hMenuMain, cmd::kPackedPatchTransfer, MF_BYCOMMAND);
    // An absent item gives -1, all bits set, which the test below would read as checked. This
    // check makes that case fail.
    EXPECT_NE(state, static_cast<UINT>(-1)) << "the Setup menu offers the item";
    return (state & MF_CHECKED) != 0;
}

class PackedTransferTest : public CapturePortTest {
protected:
    // Part 1's level and pan one step up: two neighbouring addresses.
    void raiseLevelAndPan() {
        for (int control : {kPartLevel, kPartPan}) {
            SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN,
                        MAKELPARAM(0, control));
        }
    }

    // Sends the whole patch and returns just what that added: the messages already captured are
    // counted first and then cut from the front.
    std::vector<std::string> resetToCurrent() {
        const std::size_t before = captured().size();
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kResetToCurrent, 0);
        auto messages = capturedHex();
        messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(before));
        return messages;
    }
};

const std::vector<std::string> kPerParameter = {kGsReset, "F0 41 10 42 12 40 11 19 65 31 F7",
                                                "F0 41 10 42 12 40 11 1A 41 54 F7"};
// The pan's value 41 follows the level's 65 under the level's address 11 19, because the pan sits
// at the next address, 11 1A. One checksum, 70, covers both values; the reset stays a message of
// its own.
const std::vector<std::string> kPacked = {kGsReset, "F0 41 10 42 12 40 11 19 65 41 70 F7"};

TEST_F(PackedTransferTest, TheItemSwitchesTheSettingKeepsItAndChangesTheWholePatchStream) {
    EXPECT_FALSE(packedItemChecked()) << "off by default";
    raiseLevelAndPan();
    EXPECT_EQ(resetToCurrent(), kPerParameter);

    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPackedPatchTransfer, 0);
    EXPECT_TRUE(packedItemChecked());
    EXPECT_EQ(packedSendValue(), "1");
    EXPECT_EQ(resetToCurrent(), kPacked);

    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPackedPatchTransfer, 0);
    EXPECT_FALSE(packedItemChecked());
    EXPECT_EQ(packedSendValue(), "0");
    EXPECT_EQ(resetToCurrent(), kPerParameter);
    EXPECT_TRUE(boxTexts().size() <= 1) << "only the start-up's note of the missing input";
}

class PackedAtStartTest : public PackedTransferTest {
protected:
    // The setting has to be in the profile before the editor reads it at start-up, as the test
    // sends no menu command to switch it on.
    void prepareProfiles() override {
        WritePrivateProfileString("Zandor!", "PackedSend", "1", "KZQMIDI.INI");
    }
};

TEST_F(PackedAtStartTest, AnEarlierRunsSettingIsShownAndUsedButSingleEditsStayAlone) {
    EXPECT_TRUE(packedItemChecked());
    const std::size_t before = captured().size();
    raiseLevelAndPan();
    auto edits = capturedHex();
    edits.erase(edits.begin(), edits.begin() + static_cast<std::ptrdiff_t>(before));
    // The expected list skips the reset at the front of kPerParameter: two single edits give two
    // separate messages even with packing on.
    EXPECT_EQ(edits, std::vector<std::string>(kPerParameter.begin() + 1, kPerParameter.end()));
    EXPECT_EQ(resetToCurrent(), kPacked);
}

} // namespace
